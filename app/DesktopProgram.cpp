#include "app/DesktopProgram.h"

#include "app/GameSession.h"
#include "app/ProductName.h"

#include <cstdio>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "sound/SoundLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ReferenceScreen.h"
#include "engine/sdl/SdlAdsOverlay.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlUiDrawer.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "rimshot: %s\n", why.c_str());
    return 1;
}

// The UI over the world in every frame the drawer draws. Null when its fonts cannot be
// opened (the log has said which and why).
std::unique_ptr<engine::SdlUiDrawer> AddUi(engine::SdlFrameDrawer& drawer, const engine::Runtime& runtime) {
    std::unique_ptr<engine::SdlUiDrawer> ui =
        engine::SdlUiDrawer::Open(drawer.Renderer(), drawer.Textures(), engine::SdlTextCache::FontFiles::DejaVu());
    if (ui) ui->JoinFrame(drawer, runtime);
    return ui;
}

} // namespace

// The game's Gameplay scene (with the autoplayer as a demo when asked).
void DesktopProgram::LoadScene(engine::Runtime& runtime, const Options& options, std::shared_ptr<AttemptReport> report) {
    GameSession::Start(runtime, options, std::move(report));
}

int DesktopProgram::Run(const Options& options, std::shared_ptr<AttemptReport> report) {
    return Run(options, [&](engine::Runtime& runtime) { LoadScene(runtime, options, std::move(report)); });
}

int DesktopProgram::Run(const Options& options, const std::function<void(engine::Runtime&)>& load) {
    // Pictures and sounds are made, and the sound mixer loaded, on other cores while the
    // window opens.
    engine::BackgroundJob media([] {
        GameSession::BuildMedia();
        sound::SoundLibrary::PrepareStreams();
    });
    engine::BackgroundJob mixer(&engine::SdlAudioBackend::Preload);
    engine::SdlWindowSettings settings;
    settings.title = ProductName::kTitle;
    settings.width = options.desktop.width;
    settings.height = options.desktop.height;
    settings.fullscreen = options.desktop.fullscreen;
    settings.growsScreen = true;
    settings.icon = std::make_shared<const engine::Picture>(art::ArtLibrary::AppIcon(64));
    std::string error;
    std::unique_ptr<engine::SdlApp> app = engine::SdlApp::Open(settings, error);
    if (!app) return Fail(error);
    app->SetPauseCallback(&engine::Audio::PauseAll);  // music and effects stop in the background
    engine::Runtime runtime(std::make_unique<engine::SystemClock>());
    std::unique_ptr<engine::SdlUiDrawer> ui = AddUi(app->Drawer(), runtime);
    if (!ui) return 1;
    engine::SdlAdsOverlay ads(app->Drawer(), runtime, ui->Texts(), options.desktop.ads);
    engine::Audio::UseBackend(std::make_unique<engine::SdlAudioBackend>(options.desktop.soundTimes));
    media.Wait();
    load(runtime);
    app->Run(runtime, options.frames);
    // For the window benchmarks, which hold a frame's cost only over frames of play shown.
    const engine::SdlApp::FrameTally& tally = app->Tally();
    engine::Log::Info("frames run " + std::to_string(tally.run) + ", presented " + std::to_string(tally.presented) +
                      ", unchanged " + std::to_string(tally.unchanged) + ", held still " + std::to_string(tally.held));
    app->Window().Hide();  // gone at once: shutting the sound down can take a tenth of a second
    engine::Audio::UseBackend(nullptr);  // the mixer closes before SDL does
    return 0;
}

int DesktopProgram::Screenshot(const Options& options) {
    std::string error;
    std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::Create(
        static_cast<int>(engine::ReferenceScreen::kWidth), static_cast<int>(engine::ReferenceScreen::kHeight), error);
    if (!canvas) return Fail(error);
    engine::SdlFrameDrawer drawer(canvas->Renderer(), canvas->Target());
    auto clock = std::make_unique<engine::ManualClock>();
    if (options.startLocalSeconds) clock->SetLocalSeconds(*options.startLocalSeconds);
    engine::Runtime runtime(std::move(clock));
    std::unique_ptr<engine::SdlUiDrawer> ui = AddUi(drawer, runtime);
    if (!ui) return 1;
    LoadScene(runtime, options);
    const std::int64_t atFrame = options.desktop.atFrame.value_or(1);
    runtime.SetRenderStage([&] {
        if (static_cast<std::int64_t>(runtime.Clock().FrameCount()) == atFrame) drawer.Draw(runtime);
    });
    for (std::int64_t frame = 1; frame <= atFrame; ++frame) runtime.Frame(1.0f / 60.0f);
    const std::vector<std::uint8_t> pixels = canvas->ReadPixels();
    if (!engine::PngWriter::Write(options.desktop.screenshot, canvas->Width(), canvas->Height(), pixels.data(), &error))
        return Fail("cannot write the screenshot: " + error);
    return 0;
}
