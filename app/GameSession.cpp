#include "app/GameSession.h"

#include <memory>

#include "app/Autoplayer.h"
#include "art/ArtLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/UiSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "scenes/GameplayScene.h"
#include "sound/SoundLibrary.h"

void GameSession::Start(engine::Runtime& runtime, const Options& options) {
    if (engine::PictureLibrary::Count() == 0) art::ArtLibrary::BuildAll();
    if (engine::ClipLibrary::Count() == 0) sound::SoundLibrary::BuildAll();
    if (options.seed) runtime.Rng().Seed(*options.seed);
    auto ui = std::make_shared<engine::UiSystem>(runtime);
    std::shared_ptr<Autoplayer> autoplayer;
    if (options.autoplay) autoplayer = std::make_shared<Autoplayer>(*options.autoplay);
    runtime.SetUiStage([ui, autoplayer, &runtime] {
        if (autoplayer) autoplayer->Feed(runtime.FrameInput());
        ui->Step();
    });
    GameplayScene::Register(runtime);
    runtime.LoadNow(GameplayScene::kName);
}
