#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

bool AllOpaque(const Picture& picture) {
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4)
        if (picture.rgba[alpha] != 255) return false;
    return true;
}

} // namespace

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const Picture>& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto found = entries_.find(picture.get());
    // A different picture may have been made at the address of one since freed.
    if (found != entries_.end() && found->second.picture.lock() == picture) return found->second.texture;
    if (found != entries_.end()) {
        SDL_DestroyTexture(found->second.texture);
        entries_.erase(found);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture->width, picture->height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, picture->rgba.data(), picture->width * 4) != 0) {
        Log::Error("Cannot make a texture of picture '" + picture->name + "': " + SDL_GetError());
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entries_[picture.get()] = Entry{picture, texture, AllOpaque(*picture)};
    return texture;
}

bool SdlTextureCache::Opaque(const Picture* picture) const {
    auto found = entries_.find(picture);
    return found != entries_.end() && found->second.opaque;
}

} // namespace engine
