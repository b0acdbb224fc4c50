#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "art/PictureNames.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLibrary.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlSpritePainter.h"
#include "engine/sdl/SdlTextureCache.h"

// What the software renderer's painter spends on what a frame of play paints, on an
// off-screen 450 x 800 canvas (a window's size and pixel format): the target disc turning,
// a HUD pill shrunk and tinted, the backdrop stretched over the screen and the stage fade's
// cover. The counter is the output pixels painted each time. KnivesFrame/N is what the
// painter spends on a frame of a target with N knives in its rim, the game's own pictures:
// the backdrop stretched over the screen, the disc and the knives turned; a knife's cost
// should be its picture's, not its box's. KnivesInTarget/N draws them as the game does.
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

// A box of `size` reference pixels about `centre`, turned by `degrees`.
std::array<Vec2, 4> Box(Vec2 centre, Vec2 size, float degrees) {
    const float turn = degrees * 3.14159265f / 180;
    const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * (size.x / 2),
               down = Vec2{-std::sin(turn), std::cos(turn)} * (size.y / 2);
    return {centre - across + down, centre + across + down, centre + across - down, centre - across - down};
}

// A turning target with N knives round it (N the benchmark's argument), each `seat` reference
// pixels from the centre, tip inward; the knives go under the disc or over it.
enum class Knives { UnderTheDisc, OverTheDisc };
void TargetWithKnives(benchmark::State& state, const char* knifePicture, float seat, Knives order) {
    Stage stage = Open(state);
    if (!stage.canvas) return;
    art::ArtLibrary::BuildAll();
    using engine::PictureLibrary;
    SDL_Texture* backdrop = stage.textures->Get(PictureLibrary::Find(art::PictureNames::Backdrop), 4);
    SDL_Texture* disc = stage.textures->Get(PictureLibrary::Find(art::PictureNames::Target));
    SDL_Texture* knife = stage.textures->Get(PictureLibrary::Find(knifePicture));
    const auto knives = static_cast<int>(state.range(0));
    const Vec2 centre{360, 460};
    const SDL_Color white{255, 255, 255, 255};
    float turn = 0;
    for (auto _ : state) {
        stage.painter->Copy(backdrop, {0, 0, 720, 1280});
        turn += 3.3f;
        if (order == Knives::OverTheDisc) stage.painter->Paint(disc, Box(centre, {384, 384}, turn), white);
        for (int i = 0; i < knives; ++i) {
            const float degrees = turn + 360.0f * static_cast<float>(i) / static_cast<float>(knives);
            const float a = degrees * 3.14159265f / 180;
            stage.painter->Paint(knife, Box(centre + Vec2{std::sin(a), -std::cos(a)} * seat, {40, 154}, degrees + 180),
                                 white);
        }
        if (order == Knives::UnderTheDisc) stage.painter->Paint(disc, Box(centre, {384, 384}, turn), white);
    }
}

// The painter's own measure: knives whose middle lies half their length beyond the rim, drawn
// before the disc.
void KnivesFrame(benchmark::State& state) {
    TargetWithKnives(state, art::PictureNames::Knife, 188 + 77, Knives::UnderTheDisc);
}
BENCHMARK(KnivesFrame)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);

// As the gameplay scene draws a target with N stuck knives: the backdrop, the disc, then the
// knives over it, each seated with its middle on the rim (its blade's half in the disc) and
// turning with it.
void KnivesInTarget(benchmark::State& state) {
    TargetWithKnives(state, art::PictureNames::StuckKnife, 188, Knives::OverTheDisc);
}
BENCHMARK(KnivesInTarget)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);

void Cover(benchmark::State& state) {
    Stage stage = Open(state);
    if (!stage.canvas) return;
    for (auto _ : state) stage.painter->Blend({0, 0, 720, 1280}, {0, 0, 0, 128});
}
BENCHMARK(Cover);

} // namespace

BENCHMARK_MAIN();
