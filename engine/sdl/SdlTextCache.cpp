/*
 * Draws texts into textures and keeps them, so that asking again for the same text, size, weight
 * and alignment is a map lookup. GetFitted first settles which wording and size suit a box,
 * remembers that in a second map, and then takes the texture through Get. Both stamp what they use
 * with the current frame number, by which EndFrame drops entries left unused and then moves the
 * number on, so nothing ages unless it is called. The cache owns its textures: one handed out is
 * valid only until its entry is dropped or the cache is destroyed.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/ui/UiTextFit.h"

namespace engine {
namespace {

// Only the remainder by three counts, so the values 1, 4 and 7 all give centre and share one
// cached texture.
int WrappedAlign(UiAlign alignment) {
    switch (static_cast<int>(alignment) % 3) {
    case 0: return TTF_WRAPPED_ALIGN_LEFT;
    case 1: return TTF_WRAPPED_ALIGN_CENTER;
    default: return TTF_WRAPPED_ALIGN_RIGHT;
    }
}

TTF_Font* OpenFont(const std::string& path, std::string& why) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), SdlTextCache::kOpeningSize);
    if (!font) why = "cannot open the font file \"" + path + "\": " + TTF_GetError();
    return font;
}

} // namespace

SdlTextCache::FontFiles SdlTextCache::FontFiles::DejaVu() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

// On success the cache takes over both fonts and the TTF_Init, which its destructor undoes. The
// bold font is tried only once the regular one is open, so on failure the regular one alone can
// need closing, and TTF_Quit runs only if TTF_Init succeeded.
std::unique_ptr<SdlTextCache> SdlTextCache::Open(SDL_Renderer* renderer, const FontFiles& files, std::string* error) {
    std::string why;
    TTF_Font* regular = nullptr;
    TTF_Font* bold = nullptr;
    if (TTF_Init() != 0) {
        why = std::string("cannot start the font renderer: ") + TTF_GetError();
    } else if ((regular = OpenFont(files.regular, why)) && (bold = OpenFont(files.bold, why))) {
        return std::unique_ptr<SdlTextCache>(new SdlTextCache(renderer, regular, bold));
    } else {
        if (regular) TTF_CloseFont(regular);
        TTF_Quit();
    }
    Log::Error(why);
    if (error) *error = why;
    return nullptr;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, TTF_Font* regular, TTF_Font* bold)
    : renderer_(renderer), regular_(regular), bold_(bold) {}

// Must run while the renderer still lives, since destroying an SDL renderer frees its textures
// too. The fonts have to be closed before TTF_Quit.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
    TTF_Quit();
}

SdlTextCache::TextTexture SdlTextCache::Get(const std::string& text, int size, bool bold, UiAlign alignment) {
    if (text.empty()) return {};
    // Clamped before the key is built, so sizes 0 and -5 share the entry of size 1.
    size = std::max(1, size);
    Key key{text, size, bold, WrappedAlign(alignment)};
    auto found = entries_.find(key);
    if (found == entries_.end())
        found = entries_.emplace(std::move(key), Entry{Render(text, size, bold, alignment), frame_}).first;
    found->second.lastUsed = frame_;
    return found->second.text;
}

SdlTextCache::FittedText SdlTextCache::GetFitted(const std::string& text, int size, int floor, bool bold,
                                                 UiAlign alignment, Vec2 box) {
    if (text.empty()) return {};
    // A box without a positive width and height sets no limit: the text is drawn as asked.
    if (box.x <= 0 || box.y <= 0) return {Get(text, size, bold, alignment), text, size};
    // Whole pixels keep a box that changes by fractions on one entry: widths 120.2 and 120.9 are
    // both fitted as 120. Alignment is left out because it does not alter the measured size.
    FitKey key{text, size, floor, bold, static_cast<int>(box.x), static_cast<int>(box.y)};
    auto found = fits_.find(key);
    if (found == fits_.end()) {
        const Vec2 whole{std::floor(box.x), std::floor(box.y)};
        UiTextFit::Result fit = UiTextFit::Fit(
            text, size, floor, whole, [&](const std::string& t, int at) { return Measure(t, at, bold); });
        found = fits_.emplace(std::move(key), FitEntry{std::move(fit.text), fit.size, frame_}).first;
    }
    found->second.lastUsed = frame_;
    return {Get(found->second.text, found->second.size, bold, alignment), found->second.text, found->second.size};
}

// Three lines with a skip of 20 and a font height of 18 measure 2 * 20 + 18 = 58 high. An empty
// text counts as one line, and a trailing newline adds an empty one.
Vec2 SdlTextCache::Measure(const std::string& text, int size, bool bold) {
    TTF_Font* font = FontAt(std::max(1, size), bold);
    int widest = 0, lines = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        int width = 0;
        if (end > from && TTF_SizeUTF8(font, text.substr(from, end - from).c_str(), &width, nullptr) == 0)
            widest = std::max(widest, width);
        ++lines;
        from = end + 1;
    }
    return {static_cast<float>(widest),
            static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font))};
}

// Setting a size empties the font's glyph cache, so only a change of size does it.
TTF_Font* SdlTextCache::FontAt(int size, bool bold) {
    TTF_Font* font = bold ? bold_ : regular_;
    int& current = bold ? boldSize_ : regularSize_;
    if (current != size) {
        TTF_SetFontSize(font, size);
        current = size;
    }
    return font;
}

// A text that cannot be drawn is kept as an entry without a texture, so it is said once.
SdlTextCache::TextTexture SdlTextCache::Render(const std::string& text, int size, bool bold, UiAlign alignment) {
    TTF_Font* font = FontAt(size, bold);
    // The alignment is state of the font, shared by all its texts, so it is set before each
    // drawing.
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    // A wrap length of 0 breaks only at newlines. White lets colour modulation give the text any
    // colour later, so the key needs none.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Texture* texture = surface ? Upload(surface) : nullptr;
    TextTexture made;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        made = {texture, surface->w, surface->h};
        ++texturesMade_;
    } else {
        Log::Error("cannot draw the text \"" + text + "\": " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return made;
}

// The software renderer's texture is a streaming ARGB8888 one, which its painter can read
// (SdlSpritePainter::Blit), with the very pixels SDL_CreateTextureFromSurface would give it.
SDL_Texture* SdlTextCache::Upload(SDL_Surface* surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    // Any failure from here on falls back to SDL's own upload; the surface stays the caller's to
    // free.
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer_, surface);
    }
    // Both pitches are passed because a row of either may be padded beyond its pixels.
    const bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(texture);
    if (converted) return texture;
    SDL_DestroyTexture(texture);
    return SDL_CreateTextureFromSurface(renderer_, surface);
}

// If kKeepFrames were 3, an entry last used in frame 10 would go at the end of frame 13. Fits hold
// no texture, so they can be dropped independently of the entries.
void SdlTextCache::EndFrame() {
    for (auto it = fits_.begin(); it != fits_.end();)
        it = frame_ - it->second.lastUsed >= kKeepFrames ? fits_.erase(it) : std::next(it);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed >= kKeepFrames) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace engine
