#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/HeapTuning.h"
#include "engine/render/PictureLibrary.h"

namespace engine {
namespace {

// The textures' pixel format: that of windows' surfaces, which the software renderer blends
// into with its fast per-pixel alpha blit (another channel order takes a generic one).
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Where that format keeps red, green, blue and alpha among a pixel's bytes in memory.
constexpr std::array<int, 4> kByteOrder =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? std::array<int, 4>{2, 1, 0, 3} : std::array<int, 4>{1, 2, 3, 0};

bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        if (rgba[alpha] != 255) return false;
    return true;
}

} // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    readable_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Destroy(Entry& entry) { SDL_DestroyTexture(entry.texture); }

void SdlTextureCache::Clear() {
    for (auto& [key, entry] : entries_) Destroy(entry);
    entries_.clear();
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const Picture>& picture, float drawnScale) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    float scale = std::clamp(std::ceil(drawnScale * 8 * 0.99f) / 8, 0.125f, 1.0f);
    while (scale < drawnScale * 0.99f && scale < 64) scale *= 2;
    auto found = entries_.find(picture.get());
    // A different picture may have been made at the address of one since freed.
    if (found != entries_.end() && found->second.picture.lock() == picture) {
        Entry& entry = found->second;
        entry.asked = frame_;
        scale = std::max(scale, entry.scale);
        const float density = std::min(1.0f, Density() * scale);
        if (entry.density == density || !MayRemake()) return entry.texture;
        bool opaque = false;
        SDL_Texture* remade = Make(*picture, density, opaque);
        remadePixels_ += static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height);
        if (!remade) return entry.texture;
        SDL_DestroyTexture(entry.texture);
        entry.texture = remade;
        entry.outline = TextureOutline::Of(remade);
        entry.density = density;
        entry.scale = scale;
        PictureLibrary::LetPixelsGo(*picture);
        uploaded_ = true;
        return remade;
    }
    if (found != entries_.end()) {
        Destroy(found->second);
        entries_.erase(found);
    }
    bool opaque = false;
    const float density = std::min(1.0f, Density() * scale);
    SDL_Texture* texture = Make(*picture, density, opaque);
    if (!texture) return nullptr;
    entries_[picture.get()] = Entry{picture, texture, opaque, density, scale, frame_, TextureOutline::Of(texture)};
    PictureLibrary::LetPixelsGo(*picture);  // the texture holds them now
    uploaded_ = true;
    return texture;
}

SDL_Texture* SdlTextureCache::Make(const Picture& picture, float density, bool& opaque) {
    const std::vector<std::uint8_t>& rgba = PictureLibrary::Pixels(picture);
    if (rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
        Log::Error("Cannot make a texture of picture '" + picture.name + "': it has no pixels");
        return nullptr;
    }
    int width = picture.width, height = picture.height;
    if (density < 1) {
        width = std::max(1, static_cast<int>(std::lround(picture.width * density)));
        height = std::max(1, static_cast<int>(std::lround(picture.height * density)));
    }
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, kFormat, readable_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture || !Fill(texture, picture, rgba.data(), width, height)) {
        Log::Error("Cannot make a texture of picture '" + picture.name + "': " + SDL_GetError());
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    opaque = AllOpaque(rgba);
    return texture;
}

// A streaming texture (the software renderer's) is filled where it keeps its pixels; another
// is uploaded from a copy. The pixels are shrunk, or only converted, on their way there.
bool SdlTextureCache::Fill(SDL_Texture* texture, const Picture& picture, const std::uint8_t* rgba, int width,
                           int height) {
    const auto put = [&](std::uint8_t* pixels, int pitch) {
        if (width < picture.width || height < picture.height) {
            shrinker_.Shrink(rgba, picture.width, picture.height, width, height, {pixels, pitch, kByteOrder});
            return true;
        }
        return SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, kFormat, pixels, pitch) == 0;
    };
    void* locked = nullptr;
    int pitch = 0;
    if (readable_ && SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        const bool filled = put(static_cast<std::uint8_t*>(locked), pitch);
        SDL_UnlockTexture(texture);
        return filled;
    }
    converted_.resize(static_cast<std::size_t>(width) * height * 4);
    return put(converted_.data(), width * 4) && SDL_UpdateTexture(texture, nullptr, converted_.data(), width * 4) == 0;
}

void SdlTextureCache::BeginFrame() {
    ++frame_;
    const bool letGo = LetIdleGo();
    framed_ = true;
    remadePixels_ = 0;
    stale_ = false;
    // The uploads of one frame share the scratch (a renderer whose textures cannot be filled
    // in place); it goes before the next frame, since the next upload may be minutes away.
    // The uploaded pictures' pixels went too, so what the uploads and the idle textures freed
    // is given back to the system.
    if (uploaded_ || letGo) HeapTuning::GiveBack();
    uploaded_ = false;
    std::vector<std::uint8_t>().swap(converted_);
}

bool SdlTextureCache::LetIdleGo() {
    bool letGo = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.asked <= kIdleFrames) {
            ++it;
            continue;
        }
        if (const auto picture = it->second.picture.lock()) PictureLibrary::Unloaded(*picture);
        Destroy(it->second);
        it = entries_.erase(it);
        letGo = true;
    }
    return letGo;
}

bool SdlTextureCache::MayRemake() {
    stale_ = framed_ && remadePixels_ >= kRemakeBudgetPixels;
    return !stale_;
}

float SdlTextureCache::Density() const {
    float scale = 1;
    SDL_RenderGetScale(renderer_, &scale, nullptr);
    return scale > 0 && scale < 1 ? scale : 1.0f;
}

bool SdlTextureCache::Opaque(const Picture* picture) const {
    auto found = entries_.find(picture);
    return found != entries_.end() && found->second.opaque;
}

} // namespace engine
