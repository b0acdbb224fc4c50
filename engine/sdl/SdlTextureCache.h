#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/PixelShrinker.h"
#include "engine/sdl/TextureOutline.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures of pictures for one renderer, made on first use and kept while the picture
// lives and is drawn: a picture drawn every frame is uploaded once, and the library's own
// pictures let their pixels go once uploaded (PictureLibrary::LetPixelsGo; another renderer
// asking for them has them made again). A texture not asked for in kIdleFrames drawn frames
// goes (the screen that showed it has gone: the title's panel, a broken target's pieces),
// and is made again if it is drawn again (PictureLibrary::Unloaded). Textures blend with
// straight alpha. The cache notes which pictures have no transparent pixel at all, and keeps
// each readable texture's outline (TextureOutline) with it.
//
// Pictures are made at the reference canvas's density; a texture holds them at the output's
// (the renderer's scale, never above the reference's), shrunk by area, so that a picture
// drawn at its own size is copied pixel for pixel and a turned one samples no more pixels
// than it shows. When the output's density changes (a resize), textures are made again at
// the new one a few at a time (kRemakeBudgetPixels of pictures each frame, a few ms at most),
// the old ones drawn scaled meanwhile. The budget is in pixels, not time, so that what a frame
// shows never depends on how fast the machine or the build is.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for a null or empty picture, or when the renderer cannot make the texture.
    // `drawnScale` is how many reference pixels one of the picture's pixels covers where it
    // is drawn: a picture drawn smaller than made is held at about the size it shows (in
    // eighths of the output's density, so that nothing it shows is lost), one drawn larger
    // keeps more of its pixels (twice, four times ... the output's density, up to all of
    // them). A texture is held at the largest scale asked for.
    SDL_Texture* Get(const std::shared_ptr<const Picture>& picture, float drawnScale = 1);
    // Every pixel of the picture is fully opaque (false for one Get has not made).
    bool Opaque(const Picture* picture) const;
    void Clear();
    // Starts a frame's budget for making textures again at a new density, and lets go of the
    // textures that have not been asked for in kIdleFrames frames.
    void BeginFrame();
    // Some texture drawn since BeginFrame is still at an old density (the frame should be
    // drawn again).
    bool Stale() const { return stale_; }
    // Output pixels per reference pixel that textures are made at now.
    float Density() const;

    static constexpr std::size_t kRemakeBudgetPixels = std::size_t{1} << 19;
    // About a second of frames at 60 Hz; frames not drawn (a still screen) do not count.
    static constexpr std::uint64_t kIdleFrames = 60;

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture;
        bool opaque;
        float density;
        float scale;  // the largest drawn scale asked for: eighths up to 1, powers of two above
        std::uint64_t asked = 0;  // the frame it was last asked for in
        std::unique_ptr<TextureOutline> outline;  // the texture's user data; null when it is not readable
    };
    static void Destroy(Entry& entry);
    bool LetIdleGo();  // some texture went
    // The picture's texture at `density`; null (the reason logged) when it cannot be made.
    SDL_Texture* Make(const Picture& picture, float density, bool& opaque);
    bool MayRemake();
    // The texture's pixels (width x height) from the picture's `rgba` (R, G, B, A bytes),
    // false when they cannot be put there.
    bool Fill(SDL_Texture* texture, const Picture& picture, const std::uint8_t* rgba, int width, int height);

    SDL_Renderer* renderer_;
    bool readable_;  // textures are made streaming, which the software renderer lets one read
    PixelShrinker shrinker_;
    std::vector<std::uint8_t> converted_;
    bool uploaded_ = false;  // since the frame began
    bool framed_ = false;  // BeginFrame has been called: remakes keep to its budget
    std::size_t remadePixels_ = 0;
    bool stale_ = false;
    std::uint64_t frame_ = 0;  // frames begun
    std::map<const Picture*, Entry> entries_;
};

} // namespace engine
