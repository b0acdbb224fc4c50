#pragma once
#include <string>

#include "engine/platform/BannerPosition.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PixelRect.h"

struct SDL_Renderer;
union SDL_Event;

namespace engine {

class AdsStandIn;
class Runtime;
class SdlFrameDrawer;
class SdlTextCache;

// The advertising stand-in (AdsStandIn) as the player meets it on the desktop, drawn after
// the world and the UI as one of the frame drawer's overlays. An open full-screen card is a
// labelled "Advertisement" card with its placement id and a countdown over the dimmed
// screen; a shown banner is a labelled strip at its position. Nothing is drawn while the
// current SDK is no stand-in.
//
// While a card is open the game gets no pointer input: the overlay takes SDL's pointer
// events before they are queued (an SDL event filter), from the press to its release. A
// press on the card closes it when the overlay next runs, in the drawing of the same frame;
// a press elsewhere is only swallowed. SDL may call the filter on the thread that pushes the
// event; the desktop's events are pushed by the main loop's own polling.
//
// Every frame it also moves the current SDK on by the frame's unscaled time, so a card
// closes by itself; that happens hidden too. Hidden (shown false), it draws nothing and
// takes no input: requests are still logged by the stand-in.
//
// Make it once, before the frame loop, after the drawer's other overlays; it must outlive
// the frames the drawer draws. One overlay at a time owns SDL's event filter.
class SdlAdsOverlay {
public:
    static constexpr Vec2 kCardSize{600, 440};
    static constexpr float kBannerHeight = 100;
    struct Rgba {
        unsigned char r, g, b, a;
    };

    SdlAdsOverlay(SdlFrameDrawer& drawer, Runtime& runtime, SdlTextCache& texts, bool shown);
    ~SdlAdsOverlay();
    SdlAdsOverlay(const SdlAdsOverlay&) = delete;
    SdlAdsOverlay& operator=(const SdlAdsOverlay&) = delete;

    // What the event filter does with one event: true when the overlay takes it.
    bool Consume(const SDL_Event& event);
    // The card, in the middle of the screen, and the strip of a banner at that position
    // along the screen's edge, in reference pixels of the current screen (ScreenSize).
    static PixelRect CardRect();
    static PixelRect BannerRect(BannerPosition position);

private:
    static int Filter(void* overlay, SDL_Event* event);
    static AdsStandIn* StandIn();
    bool CardOpen() const;
    // An event's pointer position on the reference canvas.
    Vec2 CanvasPoint(const SDL_Event& event) const;
    // Every frame, drawn or not: the stand-in's clock moves on and a pressed card closes;
    // answers what the overlay shows.
    std::uint64_t Tick();
    void Draw();
    void DrawBanner(const AdsStandIn& ads);
    void DrawCard(const AdsStandIn& ads);
    void Fill(const PixelRect& rect, Rgba colour);
    void Panel(const PixelRect& rect, float border);
    void Text(const std::string& text, int size, bool bold, const PixelRect& box, Rgba colour);

    SDL_Renderer* renderer_;
    Runtime& runtime_;
    SdlTextCache& texts_;
    bool shown_;
    bool swallowing_ = false;     // a press the overlay took is still held
    bool dismissWanted_ = false;  // the card was pressed; closed in the next frame
};

} // namespace engine
