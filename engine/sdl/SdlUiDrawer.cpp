#include "engine/sdl/SdlUiDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlRectCopy.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {
namespace {
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// The texels from uv `from` to `to`, each edge at the nearest whole texel: the painter
// samples whole texels, and a sliced picture's parts or a crop by fill move by less than
// half of one.
bool WholeTexels(SDL_Texture* texture, Vec2 from, Vec2 to, SDL_Rect& part) {
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
    const auto texel = [](float at, int size) { return static_cast<int>(std::lround(at * static_cast<float>(size))); };
    part = {texel(from.x, width), texel(from.y, height), 0, 0};
    part.w = texel(to.x, width) - part.x;
    part.h = texel(to.y, height) - part.y;
    return part.w > 0 && part.h > 0;
}
} // namespace

std::unique_ptr<SdlUiDrawer> SdlUiDrawer::Open(SDL_Renderer* renderer, SdlTextureCache& pictures,
                                               const SdlTextCache::FontFiles& fonts, std::string* error) {
    std::unique_ptr<SdlTextCache> texts = SdlTextCache::Open(renderer, fonts, error);
    if (!texts) return nullptr;
    return std::make_unique<SdlUiDrawer>(renderer, pictures, std::move(texts));
}

SdlUiDrawer::SdlUiDrawer(SDL_Renderer* renderer, SdlTextureCache& pictures, std::unique_ptr<SdlTextCache> texts)
    : renderer_(renderer), pictures_(pictures), texts_(std::move(texts)), solids_(renderer) {}

SdlUiDrawer::~SdlUiDrawer() = default;

void SdlUiDrawer::Draw(const Runtime& runtime) {
    list_.Collect(runtime);
    Draw(list_);
}

// The world cover is asked first in a frame: it collects the list that the signature, the
// marks and the drawing then use.
void SdlUiDrawer::JoinFrame(SdlFrameDrawer& frame, const Runtime& runtime) {
    if (frame.Painter().Usable()) painter_ = &frame.Painter();
    // A frame drawn in parts draws the list collected for it once per part.
    frame.AddOverlay([this](SDL_Renderer*) { Draw(list_); }, [this] { return Signature(); },
                     [this](DamageTiles& damage) { Mark(damage); });
    frame.SetWorldCover([this, &runtime] {
        list_.Collect(runtime);
        return list_.HidesWorld();
    });
}

void SdlUiDrawer::Mark(DamageTiles& damage) {
    float density = 1;
    SDL_RenderGetScale(renderer_, nullptr, &density);
    if (density <= 0) density = 1;
    for (std::size_t i = list_.FirstShown(); i < list_.Items().size(); ++i) {
        const UiDrawItem& item = list_.Items()[i];
        FrameSignature key;
        key.Add(density);
        AddItem(key, item);
        PixelRect place = item.rect;
        if (item.kind == UiDrawItem::Kind::Image) {
            key.Add(TextureOf(item));
        } else {
            const PlacedText text = PlaceText(item);
            key.Add(text.texture);
            place = text.rect;
        }
        damage.MarkCanvas(place.x, place.y, place.x + place.width, place.y + place.height, key.Value());
    }
}

std::uint64_t SdlUiDrawer::Signature() const {
    FrameSignature signature;
    float density = 1;
    SDL_RenderGetScale(renderer_, nullptr, &density);
    signature.Add(density);
    for (std::size_t i = list_.FirstShown(); i < list_.Items().size(); ++i) AddItem(signature, list_.Items()[i]);
    return signature.Value();
}

void SdlUiDrawer::AddItem(FrameSignature& signature, const UiDrawItem& item) {
    signature.Add(item.kind);
    signature.Add(item.rect);
    signature.Add(item.color);
    signature.Add(item.picture.get());
    signature.Add(item.fillMethod);
    signature.Add(item.fillAmount);
    signature.Add(item.border);
    signature.Add(std::string_view(item.text));
    signature.Add(item.fontSize);
    signature.Add(item.minFontSize);
    signature.Add(item.bold);
    signature.Add(item.alignment);
    signature.Add(item.scale);
}

// A plain image (no picture) is drawn in the renderer's draw blend mode, which the frame
// leaves opaque; translucent colours must show what lies under them.
void SdlUiDrawer::Draw(const UiDrawList& list) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = list.FirstShown(); i < list.Items().size(); ++i) {
        const UiDrawItem& item = list.Items()[i];
        if (item.kind == UiDrawItem::Kind::Image)
            DrawImage(item);
        else
            DrawText(item);
    }
    texts_->EndFrame();
}

bool SdlUiDrawer::Sliced(const UiDrawItem& item) { return item.picture && item.border > 0 && item.fillAmount >= 1; }

// A sliced picture is drawn at its own size in its corners; the rest of it is one colour.
SDL_Texture* SdlUiDrawer::TextureOf(const UiDrawItem& item) {
    if (!item.picture || item.picture->width <= 0 || item.picture->height <= 0) return nullptr;
    return pictures_.Get(item.picture, Sliced(item) ? 1.0f
                                                    : std::max(std::fabs(item.rect.width) / static_cast<float>(item.picture->width),
                                                               std::fabs(item.rect.height) /
                                                                   static_cast<float>(item.picture->height)));
}

void SdlUiDrawer::DrawImage(const UiDrawItem& item) {
    if (!item.picture && DrawPlainRect(item)) return;
    const bool sliced = Sliced(item);
    SDL_Texture* texture = TextureOf(item);
    if (item.picture && !texture) return;  // the cache has said why
    if (sliced) {
        DrawSliced(item, texture);
        return;
    }
    mesh_.Build(item.rect, item.fillMethod, item.fillAmount);
    Submit(texture, item.color);
}

// Nine parts, each its own quad, cut on whole output pixels and whole texels. Each edge is
// placed a little past its pixel's own edge, so that every way a part is drawn covers the
// same pixels: SDL's software renderer truncates a copy's place and its size each on its own;
// the painter and an accelerated renderer take the pixels whose centres lie inside. With a
// part's left (top) edge a quarter of a pixel in and its right (bottom) one four tenths, both
// give the pixels from one cut to the next, and the pixel on a cut belongs to the part that
// starts there. The corners are as many pixels as texels where the texture is at the output's
// density (copied pixel for pixel), squeezed where the rect cannot hold two of them.
void SdlUiDrawer::DrawSliced(const UiDrawItem& item, SDL_Texture* texture) {
    float density = 1;
    SDL_RenderGetScale(renderer_, nullptr, &density);
    if (density <= 0) density = 1;
    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return;
    const SliceCuts across = Cuts(item.rect.x, item.rect.width, item.border, item.picture->width, textureWidth, density);
    const SliceCuts down = Cuts(item.rect.y, item.rect.height, item.border, item.picture->height, textureHeight, density);
    constexpr float kStart = 0.25f, kEnd = 0.4f;
    // A cut inside the texture is nudged into the texel after it, so that a renderer
    // truncating it back to texels lands on that texel.
    const auto uv = [](int texel, int size) {
        if (texel == 0 || texel == size) return texel == 0 ? 0.0f : 1.0f;
        return (static_cast<float>(texel) + 1.0f / 64) / static_cast<float>(size);
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int left = across.pixels[column], right = across.pixels[column + 1];
            const int top = down.pixels[row], bottom = down.pixels[row + 1];
            if (right <= left || bottom <= top) continue;
            const float x = (static_cast<float>(left) + kStart) / density, y = (static_cast<float>(top) + kStart) / density;
            const PixelRect part{x, y, (static_cast<float>(right) + kEnd) / density - x,
                                 (static_cast<float>(bottom) + kEnd) / density - y};
            mesh_.Build(part, {uv(across.texels[column], textureWidth), uv(down.texels[row], textureHeight)},
                        {uv(across.texels[column + 1], textureWidth), uv(down.texels[row + 1], textureHeight)});
            // A copy at the texels' own size would size the part by its texels.
            const bool atItsSize = right - left == across.texels[column + 1] - across.texels[column] &&
                                   bottom - top == down.texels[row + 1] - down.texels[row];
            Submit(texture, item.color, atItsSize);
        }
}

SdlUiDrawer::SliceCuts SdlUiDrawer::Cuts(float from, float extent, float border, int pictureSize, int textureSize,
                                         float density) {
    SliceCuts cuts;
    const float to = from + extent;
    cuts.pixels[0] = static_cast<int>(std::lround(std::min(from, to) * density));
    cuts.pixels[3] = static_cast<int>(std::lround(std::max(from, to) * density));
    const float texelsPerPixel = static_cast<float>(textureSize) / (static_cast<float>(pictureSize) * density);
    // A texel that the border's edge runs through (the texture is shrunk by area) goes to the
    // corner, shown once, not to the edge, which would stretch it along the side.
    const float borderTexels = border * static_cast<float>(textureSize) / static_cast<float>(pictureSize);
    const int texels = std::min(static_cast<int>(std::ceil(borderTexels - 0.01f)), textureSize / 2);
    const int pixels = std::min(static_cast<int>(std::lround(static_cast<float>(texels) / texelsPerPixel)),
                                (cuts.pixels[3] - cuts.pixels[0]) / 2);
    cuts.pixels[1] = cuts.pixels[0] + pixels;
    cuts.pixels[2] = cuts.pixels[3] - pixels;
    cuts.texels = {0, texels, textureSize - texels, textureSize};
    return cuts;
}

bool SdlUiDrawer::DrawPlainRect(const UiDrawItem& item) {
    if (item.fillMethod == UiImage::FillMethod::Radial && item.fillAmount < 1) return false;
    mesh_.Build(item.rect, item.fillMethod, item.fillAmount);
    if (mesh_.Vertices().size() != 4) return true;  // nothing to draw
    const Vec2 from = mesh_.Vertices()[0].position, to = mesh_.Vertices()[2].position;
    const SDL_FRect place{from.x, from.y, to.x - from.x, to.y - from.y};
    const Color& c = item.color;
    if (c.a >= 1) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
        SDL_RenderFillRectF(renderer_, &place);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    if (painter_ && painter_->Blend(place, {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)})) return true;
    return solids_.Blend(place, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

// Glyphs are rendered at the output's own pixel size (the reference canvas is scaled to the
// window) and placed on whole output pixels, so text stays sharp at any window size.
SdlUiDrawer::PlacedText SdlUiDrawer::PlaceText(const UiDrawItem& item) {
    float density = 1;  // output pixels per reference pixel; the logical size keeps x and y alike
    SDL_RenderGetScale(renderer_, nullptr, &density);
    if (density <= 0) density = 1;
    const auto pixels = [density](int size) { return std::max(1, static_cast<int>(std::lround(size * density))); };
    const Vec2 box{item.scale.x > 0 ? item.rect.width * density / item.scale.x : 0,
                   item.scale.y > 0 ? item.rect.height * density / item.scale.y : 0};
    const SdlTextCache::FittedText fitted = texts_->GetFitted(item.text, pixels(item.fontSize),
                                                              pixels(item.minFontSize), item.bold, item.alignment, box);
    const SdlTextCache::TextTexture& text = fitted.texture;
    if (!text.texture) return {};
    const Vec2 size{text.width / density * item.scale.x, text.height / density * item.scale.y};
    const Vec2 align = AlignmentFraction(item.alignment);
    const float x = std::round((item.rect.x + (item.rect.width - size.x) * align.x) * density) / density;
    const float y = std::round((item.rect.y + (item.rect.height - size.y) * align.y) * density) / density;
    return {text.texture, {x, y, size.x, size.y}, fitted.size / density};
}

void SdlUiDrawer::DrawText(const UiDrawItem& item) {
    const PlacedText placed = PlaceText(item);
    if (!placed.texture) return;
    mesh_.Build(placed.rect, UiImage::FillMethod::Horizontal, 1);
    Submit(placed.texture, item.color);
}

void SdlUiDrawer::Submit(SDL_Texture* texture, const Color& color, bool mayCopy) {
    if (mesh_.Indices().empty()) return;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (texture && mesh_.IsQuad()) {
        const UiVertex &from = mesh_.Vertices()[0], &to = mesh_.Vertices()[2];
        if (mayCopy && SdlRectCopy::Copy(
                renderer_, texture, {from.uv.x, from.uv.y, to.uv.x - from.uv.x, to.uv.y - from.uv.y},
                {from.position.x, from.position.y, to.position.x - from.position.x, to.position.y - from.position.y},
                tint, painter_))
            return;
        const Vec2 bottomLeft{from.position.x, to.position.y}, bottomRight = to.position,
                                                               topRight{to.position.x, from.position.y};
        SDL_Rect part;
        if (painter_ && WholeTexels(texture, from.uv, to.uv, part) &&
            painter_->Paint(texture, {bottomLeft, bottomRight, topRight, from.position}, tint, &part))
            return;
    }
    vertices_.clear();
    for (const UiVertex& v : mesh_.Vertices())
        vertices_.push_back(SDL_Vertex{{v.position.x, v.position.y}, tint, {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.Indices().data(),
                       static_cast<int>(mesh_.Indices().size()));
}

} // namespace engine
