#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Vec2.h"
#include "engine/ui/UiAlign.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace engine {

// Textures of texts for one renderer, through SDL2_ttf. A text is rendered once per
// distinct (text, size, bold, alignment) and kept while it is drawn, so a text that does
// not change costs no rendering per frame. Textures are white with the glyphs' coverage as
// alpha: the drawer tints them, so a change of colour or a fade makes no new texture.
// Entries not used for kKeepFrames frames are dropped at EndFrame.
class SdlTextCache {
public:
    struct FontFiles {
        std::string regular;
        std::string bold;
        // DejaVu Sans from fonts-dejavu-core.
        static FontFiles DejaVu();
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;  // null for an empty text or one that cannot be drawn
        int width = 0;
        int height = 0;
    };
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr int kOpeningSize = 32;  // the size fonts are opened at, in pixels

    // Opens both fonts. When one cannot be opened: null, and `error` (when given) says
    // which path was looked at and why; the same goes to the log.
    static std::unique_ptr<SdlTextCache> Open(SDL_Renderer* renderer, const FontFiles& files,
                                              std::string* error = nullptr);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Lines split at '\n' are aligned left, centred or right by the alignment's column.
    TextTexture Get(const std::string& text, int size, bool bold, UiAlign alignment);
    // The text fitted to a box of pixels (UiTextFit), no smaller than `floor`, and its
    // texture. A box of no size leaves the text as it is. The choice is kept like a texture.
    struct FittedText {
        TextTexture texture;
        std::string text;
        int size = 0;
    };
    FittedText GetFitted(const std::string& text, int size, int floor, bool bold, UiAlign alignment, Vec2 box);
    // The size of the text drawn at `size` pixels: its widest line by its lines' height.
    Vec2 Measure(const std::string& text, int size, bool bold);
    void EndFrame();

    std::size_t Count() const { return entries_.size(); }
    // Textures rendered since the cache was opened.
    std::uint64_t TexturesMade() const { return texturesMade_; }

private:
    using Key = std::tuple<std::string, int, bool, int>;
    struct Entry {
        TextTexture text;
        std::uint64_t lastUsed;
    };
    using FitKey = std::tuple<std::string, int, int, bool, int, int>;
    struct FitEntry {
        std::string text;
        int size;
        std::uint64_t lastUsed;
    };
    TTF_Font* FontAt(int size, bool bold);
    SdlTextCache(SDL_Renderer* renderer, TTF_Font* regular, TTF_Font* bold);
    TextTexture Render(const std::string& text, int size, bool bold, UiAlign alignment);
    // A texture of the text's surface for this renderer; null when none could be made.
    SDL_Texture* Upload(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    TTF_Font* regular_;
    TTF_Font* bold_;
    int regularSize_ = kOpeningSize;
    int boldSize_ = kOpeningSize;
    std::map<Key, Entry> entries_;
    std::map<FitKey, FitEntry> fits_;
    std::uint64_t frame_ = 0;
    std::uint64_t texturesMade_ = 0;
};

} // namespace engine
