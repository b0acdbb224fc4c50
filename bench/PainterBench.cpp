#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlSpritePainter.h"
#include "engine/sdl/SdlTextureCache.h"

// What the software renderer's painter spends on what a frame of play paints, on an
// off-screen 450 x 800 canvas (a window's size and pixel format): the target disc turning,
// a HUD pill shrunk and tinted, the backdrop stretched over the screen and the stage fade's
// cover. The counter is the output pixels painted each time.
namespace {

using engine::Vec2;

std::shared_ptr<const engine::Picture> Opaque(int width, int height) {
    auto picture = std::make_shared<engine::Picture>();
    picture->name = "bench";
    picture->width = width;
    picture->height = height;
    picture->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < picture->rgba.size(); ++i) picture->rgba[i] = i % 4 == 3 ? 255 : (i * 7) & 0xff;
    return picture;
}

struct Stage {
    std::unique_ptr<engine::SdlCanvas> canvas;
    std::unique_ptr<engine::SdlTextureCache> textures;
    std::unique_ptr<engine::SdlSpritePainter> painter;
};

Stage Open(benchmark::State& state) {
    std::string error;
    Stage stage;
    stage.canvas = engine::SdlCanvas::Create(450, 800, error);
    if (!stage.canvas) {
        state.SkipWithError(error.c_str());
        return stage;
    }
    stage.textures = std::make_unique<engine::SdlTextureCache>(stage.canvas->Renderer());
    stage.painter = std::make_unique<engine::SdlSpritePainter>(stage.canvas->Renderer(), stage.canvas->Target());
    return stage;
}

// A square `size` reference pixels wide about (360, 560), turned by `degrees`.
std::array<Vec2, 4> Turned(float size, float degrees) {
    const float turn = degrees * 3.14159265f / 180, c = std::cos(turn) * size / 2, s = std::sin(turn) * size / 2;
    const Vec2 centre{360, 560}, across{c, s}, down{-s, c};
    return {centre - across + down, centre + across + down, centre + across - down, centre - across - down};
}

void Paint(benchmark::State& state, int textureSize, float size, float degrees, SDL_Color tint) {
    Stage stage = Open(state);
    if (!stage.canvas) return;
    const auto picture = Opaque(textureSize, textureSize);
    SDL_Texture* texture = stage.textures->Get(picture);
    for (auto _ : state) stage.painter->Paint(texture, Turned(size, degrees), tint);
    state.counters["pixels"] = size * size * 0.625 * 0.625;
}

void TurnedDisc(benchmark::State& state) { Paint(state, 240, 384, 33, {255, 255, 255, 255}); }
void TintedSquare(benchmark::State& state) { Paint(state, 360, 200, 0, {10, 14, 26, 115}); }
BENCHMARK(TurnedDisc);
BENCHMARK(TintedSquare);

void Backdrop(benchmark::State& state) {
    Stage stage = Open(state);
    if (!stage.canvas) return;
    const auto picture = Opaque(180, 320);
    SDL_Texture* texture = stage.textures->Get(picture, 4);
    for (auto _ : state) stage.painter->Copy(texture, {0, 0, 720, 1280});
}
BENCHMARK(Backdrop);

void Cover(benchmark::State& state) {
    Stage stage = Open(state);
    if (!stage.canvas) return;
    for (auto _ : state) stage.painter->Blend({0, 0, 720, 1280}, {0, 0, 0, 128});
}
BENCHMARK(Cover);

} // namespace

BENCHMARK_MAIN();
