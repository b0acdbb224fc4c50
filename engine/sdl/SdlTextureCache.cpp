#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>

#include "engine/platform/Log.h"
#include "engine/render/PictureLibrary.h"

namespace engine {
namespace {

bool AllOpaque(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        if (rgba[alpha] != 255) return false;
    return true;
}

} // namespace

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Destroy(Entry& entry) {
    SDL_DestroyTexture(entry.texture);
    if (entry.fitted) SDL_DestroyTexture(entry.fitted);
}

void SdlTextureCache::Clear() {
    for (auto& [key, entry] : entries_) Destroy(entry);
    entries_.clear();
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const Picture>& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto found = entries_.find(picture.get());
    // A different picture may have been made at the address of one since freed.
    if (found != entries_.end() && found->second.picture.lock() == picture) return found->second.texture;
    if (found != entries_.end()) {
        Destroy(found->second);
        entries_.erase(found);
    }
    const std::vector<std::uint8_t>& rgba = PictureLibrary::Pixels(*picture);
    if (rgba.size() < static_cast<std::size_t>(picture->width) * picture->height * 4) {
        Log::Error("Cannot make a texture of picture '" + picture->name + "': it has no pixels");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture->width, picture->height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, rgba.data(), picture->width * 4) != 0) {
        Log::Error("Cannot make a texture of picture '" + picture->name + "': " + SDL_GetError());
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entries_[picture.get()] = Entry{picture, texture, AllOpaque(rgba)};
    PictureLibrary::LetPixelsGo(*picture);  // the texture holds them now
    return texture;
}

// Drawn by the renderer itself, so the pixels are those a scaled copy would give.
SDL_Texture* SdlTextureCache::Fitted(const std::shared_ptr<const Picture>& picture, int width, int height) {
    SDL_Texture* source = Get(picture);
    if (!source || width <= 0 || height <= 0) return nullptr;
    Entry& entry = entries_[picture.get()];
    if (entry.fitted && entry.fittedWidth == width && entry.fittedHeight == height) return entry.fitted;
    if (entry.fitted) SDL_DestroyTexture(entry.fitted);
    entry.fitted = nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (window) format = SDL_GetWindowPixelFormat(window);
    SDL_Texture* fitted = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (!fitted || SDL_SetRenderTarget(renderer_, fitted) != 0) {
        if (fitted) SDL_DestroyTexture(fitted);
        return nullptr;
    }
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(fitted, SDL_BLENDMODE_NONE);
    entry.fitted = fitted;
    entry.fittedWidth = width;
    entry.fittedHeight = height;
    return fitted;
}

bool SdlTextureCache::Opaque(const Picture* picture) const {
    auto found = entries_.find(picture);
    return found != entries_.end() && found->second.opaque;
}

} // namespace engine
