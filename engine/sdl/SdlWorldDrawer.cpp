/*
 * Maps each quad's corners to the canvas, gets a texture for the size drawn there, and sends it
 * down one of four paths: an unblended copy, a copy through SdlRectCopy, the painter, or batched
 * triangles. Draw walks the list in order and takes the first path that applies, moving on when
 * SdlRectCopy or the painter declines. Triangles wait in vertices_ and indices_ until Flush, so a
 * path that draws at once flushes first. CoversCanvas and Mark work from the same corners, scale
 * and texture lookup as Draw.
 */
#include "engine/sdl/SdlWorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/SdlRectCopy.h"

namespace engine {
namespace {

// Adding a half before the cast rounds to the nearest step: 0.5 becomes 128, and values outside 0
// to 1 end at 0 or 255.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Components above 1 count as white too, since Channel would clamp them to 255.
bool IsPlainWhite(const Color& color) { return color.r >= 1 && color.g >= 1 && color.b >= 1 && color.a >= 1; }

// Texture coordinates of the corners, in RenderList's corner order.
constexpr SDL_FPoint kCornerUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

} // namespace

bool SdlWorldDrawer::CoversCanvas(const RenderList& list, const Camera& camera) {
    if (list.Quads().empty()) return false;
    const RenderList::Quad& first = list.Quads().front();
    if (!first.picture || first.picture->width <= 0 || first.picture->height <= 0) return false;
    const std::array<Vec2, 4> corners = OnCanvas(first, camera);
    SDL_FRect place;
    // The texture is asked for before CopiedOpaque, which needs it made before it asks the cache
    // whether it is opaque.
    if (!textures_.Get(first.picture, DrawnScale(first, corners)) || !SquareOnCanvas(corners, place) ||
        !CopiedOpaque(first))
        return false;
    // Half a pixel of rounding is forgiven at each edge: on a screen 720 wide, a quad from 0.3 to
    // 719.6 still covers it.
    constexpr float kSlack = 0.5f;
    const Vec2 screen = ScreenSize::Current();
    return place.x <= kSlack && place.y <= kSlack && place.x + place.w >= screen.x - kSlack &&
           place.y + place.h >= screen.y - kSlack;
}

// The orthographic camera is an affine map.
std::array<Vec2, 4> SdlWorldDrawer::OnCanvas(const RenderList::Quad& quad, const Camera& camera) {
    // Three mapped points give the whole map, so a corner costs two scaled additions and no camera
    // call; the corner's x and y alone are used.
    const Vec2 origin = camera.WorldToCanvas({0, 0, 0});
    const Vec2 xAxis = camera.WorldToCanvas({1, 0, 0}) - origin;
    const Vec2 yAxis = camera.WorldToCanvas({0, 1, 0}) - origin;
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = origin + xAxis * quad.corners[i].x + yAxis * quad.corners[i].y;
    return corners;
}

// Divides by the picture's size, so callers turn away empty pictures first. A 100 × 50 picture
// drawn 200 wide and 150 high gives max(2, 3) = 3.
float SdlWorldDrawer::DrawnScale(const RenderList::Quad& quad, const std::array<Vec2, 4>& corners) {
    const Vec2 across = corners[2] - corners[3], down = corners[0] - corners[3];
    return std::max(std::hypot(across.x, across.y) / static_cast<float>(quad.picture->width),
                    std::hypot(down.x, down.y) / static_cast<float>(quad.picture->height));
}

bool SdlWorldDrawer::CopiedOpaque(const RenderList::Quad& quad) const {
    return IsPlainWhite(quad.color) && textures_.Opaque(quad.picture.get());
}

void SdlWorldDrawer::Mark(DamageTiles& damage, const RenderList& list, const Camera& camera) {
    for (const RenderList::Quad& quad : list.Quads()) {
        if (!quad.picture || quad.picture->width <= 0 || quad.picture->height <= 0) continue;
        const std::array<Vec2, 4> corners = OnCanvas(quad, camera);
        // The key holds what the quad's look depends on, so a change of texture or colour alters
        // the mark even where the box stays the same.
        FrameSignature key;
        key.Add(quad.picture.get());
        key.Add(textures_.Get(quad.picture, DrawnScale(quad, corners)));
        key.Add(corners);
        key.Add(quad.color);
        // A turned quad is marked by the upright box round its four corners.
        float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const Vec2& corner : corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        damage.MarkCanvas(left, top, right, bottom, key.Value());
    }
}

void SdlWorldDrawer::Draw(SDL_Renderer* renderer, const RenderList& list, const Camera& camera) {
    // The texture of the waiting triangles; while it is null, none are waiting.
    SDL_Texture* batch = nullptr;
    for (const RenderList::Quad& quad : list.Quads()) {
        if (!quad.picture || quad.picture->width <= 0 || quad.picture->height <= 0) continue;
        const std::array<Vec2, 4> corners = OnCanvas(quad, camera);
        SDL_Texture* texture = textures_.Get(quad.picture, DrawnScale(quad, corners));
        if (!texture) continue;
        SDL_FRect place;
        const bool square = SquareOnCanvas(corners, place);
        if (square && CopiedOpaque(quad)) {
            // Waiting triangles belong to earlier quads, so they must be drawn before this one or
            // they would end up on top of it.
            Flush(renderer, batch);
            batch = nullptr;
            CopyOpaque(renderer, texture, place);
            continue;
        }
        const SDL_Color color{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b),
                              Channel(quad.color.a)};
        if (square || painter_) {
            Flush(renderer, batch);
            batch = nullptr;
            if (square && SdlRectCopy::Copy(renderer, texture, {0, 0, 1, 1}, place, color, painter_)) continue;
            // When this declines too, the quad goes on to the triangles below, where the null
            // batch starts a new run.
            if (painter_ && painter_->Paint(texture, corners, color)) continue;
        }
        if (texture != batch) {
            Flush(renderer, batch);
            batch = texture;
        }
        const int first = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{{corners[i].x, corners[i].y}, color, kCornerUv[i]});
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a run has
        // first = 4 and adds 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
    }
    Flush(renderer, batch);
}

// Scaled by the painter where there is one; the renderer's own scaled copy otherwise.
void SdlWorldDrawer::CopyOpaque(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& place) {
    if (painter_ && painter_->Copy(texture, place)) return;
    // Blend mode and modulation stay with the texture between draws, so all are set here, and
    // blending is put back for later draws with its transparency.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopyF(renderer, texture, nullptr, &place);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Corners in RenderList's order (bottom left, bottom right, top right, top left), the
// canvas's y pointing down: unturned and unmirrored to within a hundredth of a pixel.
bool SdlWorldDrawer::SquareOnCanvas(const std::array<Vec2, 4>& corners, SDL_FRect& place) {
    constexpr float kTolerance = 0.01f;
    const auto same = [](float a, float b) { return std::fabs(a - b) <= kTolerance; };
    const Vec2 &bottomLeft = corners[0], &bottomRight = corners[1], &topRight = corners[2], &topLeft = corners[3];
    // The strict comparisons also refuse a quad with no width or height; `place` is written only
    // on success.
    if (!same(bottomLeft.y, bottomRight.y) || !same(topLeft.y, topRight.y) || !same(bottomLeft.x, topLeft.x) ||
        !same(bottomRight.x, topRight.x) || bottomRight.x <= bottomLeft.x || bottomLeft.y <= topLeft.y)
        return false;
    place = {topLeft.x, topLeft.y, bottomRight.x - bottomLeft.x, bottomLeft.y - topLeft.y};
    return true;
}

void SdlWorldDrawer::Flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (texture && !indices_.empty())
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    // Cleared even when nothing was drawn, so the next run's indices count from zero; the vectors
    // keep their memory.
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
