/*
 * Sets a game up inside a runtime and loads its first scene. One table of scenes answers the name
 * queries and drives registration, so the names reported are the names registered. Start makes
 * whatever media is missing, seeds the runtime, installs the per-frame UI stage, registers the
 * scenes and only then loads one.
 */
#include "app/GameSession.h"

#include <functional>
#include <memory>
#include <vector>

#include "app/AttemptReport.h"
#include "ads/Constants.h"
#include "app/Autoplayer.h"
#include "art/ArtLibrary.h"
#include "engine/core/ParallelJobs.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/UiSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "field/PlayerController.h"
#include "scenes/CharacterScene.h"
#include "scenes/GameplayScene.h"
#include "sound/SoundLibrary.h"

namespace {

// The scenes in their build-list order.
struct SceneEntry {
    const char* name;
    void (*registerIn)(engine::Runtime&);
};
constexpr SceneEntry kScenes[] = {{GameplayScene::kName, GameplayScene::Register},
                                  {CharacterScene::kName, CharacterScene::Register}};

} // namespace

bool GameSession::HasScene(const std::string& name) {
    for (const SceneEntry& scene : kScenes)
        if (name == scene.name) return true;
    return false;
}

std::vector<std::string> GameSession::SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : kScenes) names.emplace_back(scene.name);
    return names;
}

// Pictures and sounds are made at the same time: the tune, the longest piece, need not
// wait for the pictures.
void GameSession::BuildMedia() {
    std::vector<std::function<void()>> jobs;
    // A library that holds anything is skipped whole, so Start can call this again after
    // DesktopProgram's background job; with both filled, the job list is empty.
    if (engine::PictureLibrary::Count() == 0) jobs.push_back(&art::ArtLibrary::BuildAll);
    if (engine::ClipLibrary::Count() == 0) jobs.push_back(&sound::SoundLibrary::BuildAll);
    engine::ParallelJobs::Run(jobs);
}

std::string GameSession::ShareAddress() {
    const std::string store = RIMSHOT_STORE_URL;
    return engine::Platform::IsOpenableUrl(store) ? store : RIMSHOT_SITE_URL;
}

void GameSession::Start(engine::Runtime& runtime, const Options& options, std::shared_ptr<AttemptReport> report,
                        Sounds sounds) {
    if (sounds == Sounds::Now) BuildMedia();
    else if (engine::PictureLibrary::Count() == 0) art::ArtLibrary::BuildAll();
    // Without a seed the runtime's random source is left as it is, while the autoplayer below
    // still gets the fixed seed 1.
    if (options.seed) runtime.Rng().Seed(*options.seed);
    auto ui = std::make_shared<engine::UiSystem>(runtime);
    std::shared_ptr<Autoplayer> autoplayer;
    if (options.autoplay)
        autoplayer = std::make_shared<Autoplayer>(*options.autoplay, options.seed.value_or(1),
                                                  options.reactionMs.value_or(Autoplayer::kDefaultReactionMs));
    // The order matters: the autoplayer feeds this frame's input before the UI steps, so the UI
    // sees its taps in the same frame. The captured shared pointers keep all three objects alive
    // after Start returns.
    runtime.SetUiStage([ui, autoplayer, report, &runtime] {
        if (report) report->Observe();
        if (autoplayer) autoplayer->Feed(runtime.FrameInput());
        ui->Step();
    });
    for (const SceneEntry& scene : kScenes) scene.registerIn(runtime);
    // These settings are in place before LoadNow, so the first scene already starts with them.
    PlayerController::SetDebugKeys(options.debugKeys);
    Constants::StorePageUrl = RIMSHOT_STORE_URL;
    Constants::ShareUrl = ShareAddress();
    Constants::AdsDrawn = options.desktop.ads;
    runtime.LoadNow(options.scene.empty() ? kFirstScene : options.scene);
}
