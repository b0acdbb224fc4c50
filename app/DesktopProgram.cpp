#include "app/DesktopProgram.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ReferenceScreen.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "rimshot: %s\n", why.c_str());
    return 1;
}

} // namespace

// Until the game's scenes exist, an empty one with its camera.
void DesktopProgram::LoadScene(engine::Runtime& runtime, const Options& options) {
    if (options.seed) runtime.Rng().Seed(*options.seed);
    runtime.RegisterScene("Empty", [](engine::Runtime& r) {
        engine::SceneObject& camera = r.Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.SetLocalPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>();
    });
    runtime.LoadNow("Empty");
}

int DesktopProgram::Run(const Options& options) {
    engine::SdlWindowSettings settings;
    settings.width = options.desktop.width;
    settings.height = options.desktop.height;
    settings.fullscreen = options.desktop.fullscreen;
    std::string error;
    std::unique_ptr<engine::SdlApp> app = engine::SdlApp::Open(settings, error);
    if (!app) return Fail(error);
    engine::Runtime runtime(std::make_unique<engine::SystemClock>());
    LoadScene(runtime, options);
    app->Run(runtime, options.frames);
    return 0;
}

int DesktopProgram::Screenshot(const Options& options) {
    std::string error;
    std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::Create(
        static_cast<int>(engine::ReferenceScreen::kWidth), static_cast<int>(engine::ReferenceScreen::kHeight), error);
    if (!canvas) return Fail(error);
    engine::SdlFrameDrawer drawer(canvas->Renderer());
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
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
