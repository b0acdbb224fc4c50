#include "app/web/WebProgram.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ads/Constants.h"
#include "app/GameSession.h"
#include "app/ProductName.h"
#include "app/web/HapticAudioBackend.h"
#include "app/web/WebShareSheet.h"
#include "app/web/WorkletAudioBackend.h"
#include "art/ArtLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdl/BrowserFrameLoop.h"
#include "engine/sdl/BrowserPreferenceStore.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "scenes/GameplayScene.h"

int WebProgram::Start() {
    WebStateProbe::MarkMain();
    engine::Log::SetProgramName(ProductName::kCommand);
    engine::Log::SetEchoDebug(std::getenv(ProductName::kDebugVariable) != nullptr);
    // A catalogue that breaks a condition of play is a fault of the build.
    const std::vector<std::string> problems = GameplayScene::CatalogueProblems();
    if (!problems.empty()) return Fail("stage catalogue: " + problems.front());
    UseStore();
    engine::Platform::SetSystemName(BrowserSystem());
    engine::Platform::SetSystemReducesMotion(
        EM_ASM_INT({ return matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0; }) != 0);
    engine::Platform::UseUrlOpener(std::make_unique<engine::SdlUrlOpener>());
    engine::Platform::UseTextSharer(std::make_unique<WebShareSheet>());
    // The pictures here, the window and the rest in a task of their own (Open): neither task
    // grows long, and the browser, which shows a frame between tasks once the page has a
    // WebGL canvas, has none to show before the game's first frame.
    art::ArtLibrary::BuildAll();
    emscripten_async_call([](void*) { Open(); }, nullptr, 0);
    return 0;
}

// The window, the game's scenes and its first frame, at once.
void WebProgram::Open() {
    std::string error;
    // The page sizes the canvas; SDL follows it.
    engine::SdlWindowSettings settings;
    settings.title = ProductName::kTitle;
    std::unique_ptr<engine::SdlApp> app = engine::SdlApp::Open(settings, error);
    if (!app) {
        Fail(error);
        return;
    }
    std::unique_ptr<engine::SdlUiDrawer> ui =
        engine::SdlUiDrawer::Open(app->Drawer().Renderer(), app->Textures(), {kRegularFont, kBoldFont}, &error);
    if (!ui) {
        Fail(error);
        return;
    }
    app->SetPauseCallback(&engine::Audio::PauseAll);  // music and effects stop while the page is hidden
    WorkletAudioBackend* worklet = nullptr;
    engine::Audio::UseBackend(std::make_unique<HapticAudioBackend>(PageSound(&worklet)));
    static std::unique_ptr<WebProgram> program;  // the page ends without returning to us
    program.reset(new WebProgram(std::move(app), std::move(ui)));
    program->worklet_ = worklet;
    program->screen_.Update();  // the first frame is drawn on the page's screen
    Options options;
    options.desktop.ads = PageAsksForAds();
    GameSession::Start(program->runtime_, options, nullptr, GameSession::Sounds::Later);
    Constants::ShareUrl = WebShareSheet::PageAddress();  // the page names itself, wherever it is served
    engine::BrowserFrameLoop::Start(*program->app_, program->runtime_, [] { program->AfterFrame(); });
}

WebProgram::WebProgram(std::unique_ptr<engine::SdlApp> app, std::unique_ptr<engine::SdlUiDrawer> ui)
    : app_(std::move(app)),
      runtime_(std::make_unique<engine::SystemClock>()),
      ui_(AddUi(*app_, runtime_, std::move(ui))),
      ads_(app_->Drawer(), runtime_, ui_->Texts(), PageAsksForAds()),
      probe_(*app_) {}

// The UI's overlay goes in before the advertising one, which draws over it.
std::unique_ptr<engine::SdlUiDrawer> WebProgram::AddUi(engine::SdlApp& app, const engine::Runtime& runtime,
                                                       std::unique_ptr<engine::SdlUiDrawer> ui) {
    ui->JoinFrame(app.Drawer(), runtime);
    return ui;
}

void WebProgram::UseStore() {
    std::string problem;
    engine::Preferences::Use(engine::BrowserPreferenceStore::Open(problem));
    if (!problem.empty())
        engine::Log::Warning("the browser keeps no storage for this page (" + problem +
                             "); progress will not be kept this session");
}

bool WebProgram::PageAsksForAds() {
    return EM_ASM_INT({ return new URLSearchParams(location.search).has('ads') ? 1 : 0; }) != 0;
}

std::string WebProgram::BrowserSystem() {
    // An iPad asking for the desktop page calls itself a Mac but has a touch screen.
    const int system = EM_ASM_INT({
        const agent = navigator.userAgent;
        if (/iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1)) return 1;
        return /Android/.test(agent) ? 2 : 0;
    });
    return system == 1 ? "iOS" : system == 2 ? "Android" : "Web";
}

int WebProgram::Fail(const std::string& why) {
    std::fprintf(stderr, "rimshot: %s\n", why.c_str());
    // The reason is for the console; the player is told in words and offered a retry.
    EM_ASM({ if (Module.fail) Module.fail("The game could not start in this browser. Retry to try again."); });
    return 1;
}

std::unique_ptr<engine::AudioBackend> WebProgram::PageSound(WorkletAudioBackend** worklet) {
    if (!WorkletAudioBackend::Available()) return std::make_unique<engine::SdlAudioBackend>();
    auto backend = std::make_unique<WorkletAudioBackend>();
    *worklet = backend.get();
    return backend;
}

void WebProgram::AfterFrame() {
    if (worklet_) worklet_->AfterFrame();
    sounds_.AfterFrame();
    screen_.Update();
    probe_.Publish(sounds_.Done());
}
