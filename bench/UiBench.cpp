/*
 * Times the UI's per-frame work piece by piece: collecting the draw list, finding the button under
 * a point, building a radial image mesh, drawing through SDL and looking up rendered text. The
 * collecting, hit-test and drawing benchmarks each build their own HudScene before the timed loop,
 * so its construction is not measured. The two that need SDL open an off-screen canvas and a font
 * first, and skip with the error text if the font-dependent part cannot be opened. Their argument,
 * 0 or 1, chooses between unchanged and changing text.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiImageMesh.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace {

using namespace engine;

// With anchor and pivot both at {0, 0}, the rect's position is an offset from the parent's own {0,
// 0} corner, so a child's rect is given relative to its parent, not to the canvas.
SceneObject& Element(const std::string& name, SceneObject& parent, PixelRect rect) {
    SceneObject& element = SceneObject::Create(name, &parent);
    UiRect& layout = element.AddComponent<UiRect>();
    layout.SetAnchor({0, 0});
    layout.SetPivot({0, 0});
    layout.SetAnchoredPosition(rect.Position());
    layout.SetSizeDelta(rect.Size());
    return element;
}

// A screenful of UI about the size of the game's: a HUD of texts and knife icons, a panel
// of buttons with labels, and a grid of 16 entries with a picture and a price each.
struct HudScene {
    HudScene() {
        runtime.LoadFixture([](Runtime&) {
            SceneObject& canvas = SceneObject::Create("canvas");
            canvas.AddComponent<UiCanvas>();
            // The four texts start at x 20, 190, 360 and 530, each 160 wide, so the last ends at
            // 690, inside the 720 wide canvas used for drawing.
            for (int i = 0; i < 4; ++i)
                Element("hud text", canvas, {20.0f + 170 * i, 40, 160, 50}).AddComponent<UiText>().SetText("State: 12");
            for (int i = 0; i < 10; ++i)
                Element("knife icon", canvas, {20, 400.0f + 40 * i, 30, 36}).AddComponent<UiImage>();
            for (int i = 0; i < 6; ++i) {
                SceneObject& button = Element("button", canvas, {60.0f + 100 * i, 1100, 90, 90});
                button.AddComponent<UiImage>();
                button.AddComponent<UiButton>();
                Element("label", button, {0, 60, 90, 30}).AddComponent<UiText>().SetText("Shop");
            }
            SceneObject& grid = Element("grid", canvas, {60, 300, 600, 600});
            grid.AddComponent<UiGridLayout>().SetColumnCount(4);
            // Entries get no rect here, unlike the other elements, because the grid places them:
            // 16 in 4 columns make 4 rows. The prices run from 0 to 1500, all different strings,
            // while the HUD texts and the button labels repeat theirs.
            for (int i = 0; i < 16; ++i) {
                SceneObject& entry = SceneObject::Create("entry", &grid);
                entry.AddComponent<UiImage>();
                Element("price", entry, {0, 70, 100, 30}).AddComponent<UiText>().SetText(std::to_string(100 * i));
            }
        });
    }
    // Though declared below the constructor, this member is initialised before the constructor's
    // body runs, so LoadFixture has a runtime to work on.
    Runtime runtime{std::make_unique<ManualClock>()};
};

void UiDrawListCollect(benchmark::State& state) {
    HudScene scene;
    // One list serves all iterations, so storage it keeps between calls is reused, as it would be
    // from frame to frame.
    UiDrawList list;
    for (auto _ : state) {
        list.Collect(scene.runtime);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
}
BENCHMARK(UiDrawListCollect);

void UiButtonHitTest(benchmark::State& state) {
    HudScene scene;
    // By the rects in HudScene, the point falls in the fourth button, which spans x 360 to 450 and
    // y 1100 to 1190.
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::ButtonAt(scene.runtime, {400, 1140}));
}
BENCHMARK(UiButtonHitTest);

void UiRadialMesh(benchmark::State& state) {
    UiImageMesh mesh;
    for (auto _ : state) {
        mesh.Build({100, 100, 200, 200}, UiImage::FillMethod::Radial, 0.7f);
        benchmark::DoNotOptimize(mesh.Vertices().data());
    }
}
BENCHMARK(UiRadialMesh);

// Draws the scene's UI with the software renderer; with a changing text one label is new in
// every frame, so it shows what the text cache saves on the others.
void UiSoftwareDraw(benchmark::State& state) {
    std::string error;
    auto canvas = SdlCanvas::Create(720, 1280, error);
    SdlTextureCache pictures(canvas->Renderer());
    auto drawer = SdlUiDrawer::Open(canvas->Renderer(), pictures, SdlTextCache::FontFiles::DejaVu(), &error);
    if (!drawer) {
        state.SkipWithError(error.c_str());
        return;
    }
    HudScene scene;
    // Argument 0 leaves this null and every text as built; argument 1 rewrites a single label and
    // leaves the other 25 texts alone.
    UiText* changing = state.range(0) ? scene.runtime.FindFirstOfType<UiText>() : nullptr;
    int frame = 0;
    for (auto _ : state) {
        if (changing) changing->SetText("State: " + std::to_string(frame++));
        drawer->Draw(scene.runtime);
        // SDL queues render commands, so without the flush the drawing itself could fall outside
        // the iteration that asked for it.
        SDL_RenderFlush(canvas->Renderer());
    }
    state.counters["textures made"] = static_cast<double>(drawer->Texts().TexturesMade());
}
BENCHMARK(UiSoftwareDraw)->ArgName("changing text")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One text asked for again (what an unchanged text costs per frame), against one that is new
// every time (rendered by SDL2_ttf and uploaded).
void UiTextCache(benchmark::State& state) {
    std::string error;
    auto canvas = SdlCanvas::Create(720, 1280, error);
    auto texts = SdlTextCache::Open(canvas->Renderer(), SdlTextCache::FontFiles::DejaVu(), &error);
    if (!texts) {
        state.SkipWithError(error.c_str());
        return;
    }
    const bool fresh = state.range(0) != 0;
    int count = 0;
    for (auto _ : state) {
        // The string is built inside the timed loop in both cases, so its cost is part of both
        // figures.
        const std::string text = fresh ? "Coins " + std::to_string(count++) : "Coins 120";
        benchmark::DoNotOptimize(texts->Get(text, 40, false, UiAlign::Centre).texture);
        if (fresh) texts->EndFrame();
    }
}
BENCHMARK(UiTextCache)->ArgName("new text")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
