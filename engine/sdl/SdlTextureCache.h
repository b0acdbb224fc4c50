#pragma once
#include <map>
#include <memory>

#include "engine/render/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures of pictures for one renderer, made on first use and kept while the picture
// lives: a picture drawn every frame is uploaded once, and the library's own pictures let
// their pixels go once uploaded (PictureLibrary::LetPixelsGo; another renderer asking for
// them has them made again). Textures blend with straight alpha. The cache notes which
// pictures have no transparent pixel at all.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for a null or empty picture, or when the renderer cannot make the texture.
    SDL_Texture* Get(const std::shared_ptr<const Picture>& picture);
    // Every pixel of the picture is fully opaque (false for one Get has not made).
    bool Opaque(const Picture* picture) const;
    // The picture scaled once to width x height output pixels, in the output's own pixel
    // format, for copying 1:1 without blending (the software renderer then copies rows of
    // memory instead of sampling and converting every pixel). Made again when the size
    // changes; null where the renderer cannot draw into a texture.
    SDL_Texture* Fitted(const std::shared_ptr<const Picture>& picture, int width, int height);
    void Clear();

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture;
        bool opaque;
        SDL_Texture* fitted = nullptr;
        int fittedWidth = 0, fittedHeight = 0;
    };
    static void Destroy(Entry& entry);
    SDL_Renderer* renderer_;
    std::map<const Picture*, Entry> entries_;
};

} // namespace engine
