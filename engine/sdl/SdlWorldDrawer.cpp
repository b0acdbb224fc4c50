#include "engine/sdl/SdlWorldDrawer.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Texture coordinates of the corners, in RenderList's corner order.
constexpr SDL_FPoint kCornerUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

} // namespace

void SdlWorldDrawer::Draw(SDL_Renderer* renderer, const RenderList& list, const Camera& camera) {
    // The orthographic camera is an affine map; take it once rather than per corner.
    const Vec2 origin = camera.WorldToCanvas({0, 0, 0});
    const Vec2 xAxis = camera.WorldToCanvas({1, 0, 0}) - origin;
    const Vec2 yAxis = camera.WorldToCanvas({0, 1, 0}) - origin;
    SDL_Texture* batch = nullptr;
    for (const RenderList::Quad& quad : list.Quads()) {
        SDL_Texture* texture = textures_.Get(quad.picture);
        if (!texture) continue;
        if (texture != batch) {
            Flush(renderer, batch);
            batch = texture;
        }
        const SDL_Color color{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b), Channel(quad.color.a)};
        const int first = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = origin + xAxis * quad.corners[i].x + yAxis * quad.corners[i].y;
            vertices_.push_back(SDL_Vertex{{p.x, p.y}, color, kCornerUv[i]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    Flush(renderer, batch);
}

void SdlWorldDrawer::Flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (texture && !indices_.empty())
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
