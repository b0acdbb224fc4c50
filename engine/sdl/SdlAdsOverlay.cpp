#include "engine/sdl/SdlAdsOverlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/AdsStandIn.h"
#include "engine/platform/Platform.h"
#include "engine/render/ScreenSize.h"
#include "engine/sdl/FrameSignature.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {
namespace {

constexpr float kBorder = 6;
constexpr SdlAdsOverlay::Rgba kInk{28, 31, 38, 255};
constexpr SdlAdsOverlay::Rgba kMutedInk{96, 100, 110, 255};

bool IsFinger(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION;
}
bool IsMouse(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION ||
           event.type == SDL_MOUSEWHEEL;
}
bool IsPress(const SDL_Event& event) { return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN; }
bool IsRelease(const SDL_Event& event) { return event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP; }
// SDL's mouse events made from touches and touch events made from the mouse: the twin of
// an event that is dealt with on its own.
bool IsTwin(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL: return event.wheel.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    // Consume lets only mouse and finger events through to here, so what is left is a finger event
    // and tfinger is the valid union member.
    default: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    }
}

// Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is up; a negative rest
// also reads 0.
std::string Countdown(double secondsLeft) {
    return "Closes in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft)))) + " s";
}

} // namespace

SdlAdsOverlay::SdlAdsOverlay(SdlFrameDrawer& drawer, Runtime& runtime, SdlTextCache& texts, bool shown)
    : renderer_(drawer.Renderer()), runtime_(runtime), texts_(texts), shown_(shown) {
    drawer.AddOverlay([this](SDL_Renderer*) { Draw(); }, [this] { return Tick(); });
    if (shown_) SDL_SetEventFilter(&SdlAdsOverlay::Filter, this);
}

SdlAdsOverlay::~SdlAdsOverlay() {
    SDL_EventFilter filter = nullptr;
    void* owner = nullptr;
    // Takes the filter out only while it is still this overlay's, so one installed later by
    // another owner stays in place.
    if (SDL_GetEventFilter(&filter, &owner) && filter == &SdlAdsOverlay::Filter && owner == this)
        SDL_SetEventFilter(nullptr, nullptr);
}

int SdlAdsOverlay::Filter(void* overlay, SDL_Event* event) {
    // SDL drops an event when the filter answers 0 and queues it on 1.
    return static_cast<SdlAdsOverlay*>(overlay)->Consume(*event) ? 0 : 1;
}

AdsStandIn* SdlAdsOverlay::StandIn() { return dynamic_cast<AdsStandIn*>(&Platform::Ads()); }

bool SdlAdsOverlay::CardOpen() const {
    const AdsStandIn* ads = StandIn();
    return shown_ && ads && ads->IsShowing();
}

// A press taken is followed to its release, so no half of a tap reaches the game.
bool SdlAdsOverlay::Consume(const SDL_Event& event) {
    if (!IsMouse(event) && !IsFinger(event)) return false;
    // A twin is dropped or passed on with the state left alone, so one touch cannot start or end
    // the swallowing twice.
    if (IsTwin(event)) return swallowing_ || CardOpen();
    // Tested before CardOpen, because the card may close while the press is held and the release
    // must still be kept from the game.
    if (swallowing_) {
        swallowing_ = !IsRelease(event);
        return true;
    }
    if (!CardOpen()) return false;
    if (IsPress(event)) {
        swallowing_ = true;
        // The "or" keeps an earlier press on the card wanted when a second press lands beside it
        // before Tick runs.
        dismissWanted_ = dismissWanted_ || CardRect().Contains(CanvasPoint(event));
    }
    return true;
}

// Finger positions are fractions of the window, mouse positions are in window points; the
// renderer's scale and viewport (the letterbox) take output pixels to the canvas.
Vec2 SdlAdsOverlay::CanvasPoint(const SDL_Event& event) const {
    int outputWidth = 1, outputHeight = 1;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const float width = static_cast<float>(outputWidth), height = static_cast<float>(outputHeight);
    Vec2 pixel;
    if (IsFinger(event)) {
        pixel = {event.tfinger.x * width, event.tfinger.y * height};
    } else {
        int windowWidth = outputWidth, windowHeight = outputHeight;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        // Consume passes in only presses, so button is the valid member. With an 800 point window,
        // a 1600 pixel output, scale 2 and a viewport at x 50, a mouse x of 400 becomes pixel 800
        // and canvas x 350.
        pixel = {static_cast<float>(event.button.x) * width / static_cast<float>(std::max(1, windowWidth)),
                 static_cast<float>(event.button.y) * height / static_cast<float>(std::max(1, windowHeight))};
    }
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    return {pixel.x / scaleX - static_cast<float>(viewport.x), pixel.y / scaleY - static_cast<float>(viewport.y)};
}

PixelRect SdlAdsOverlay::CardRect() {
    const Vec2 screen = ScreenSize::Current();
    return {(screen.x - kCardSize.x) / 2, (screen.y - kCardSize.y) / 2, kCardSize.x, kCardSize.y};
}

PixelRect SdlAdsOverlay::BannerRect(BannerPosition position) {
    // Only top or bottom counts: left, centre and right share the same full-width strip, and a
    // position not listed here goes to the bottom.
    const bool top = position == BannerPosition::TopLeft || position == BannerPosition::TopCenter ||
                     position == BannerPosition::TopRight;
    const Vec2 screen = ScreenSize::Current();
    return {0, top ? 0 : screen.y - kBannerHeight, screen.x, kBannerHeight};
}

std::uint64_t SdlAdsOverlay::Tick() {
    // The clock moves first, so a card that runs out in this frame is already left out of the
    // digest below.
    Platform::Ads().AdvanceVirtual(runtime_.Clock().UnscaledDeltaTime());
    AdsStandIn* ads = StandIn();
    if (!ads) return 0;
    if (std::exchange(dismissWanted_, false)) ads->Dismiss();
    FrameSignature signature;
    signature.Add(shown_);
    if (!shown_) return signature.Value();
    signature.Add(ads->BannerShown());
    if (ads->BannerShown()) {
        signature.Add(ads->CurrentBannerPosition());
        signature.Add(std::string_view(ads->BannerPlacement()));
    }
    signature.Add(ads->IsShowing());
    if (ads->IsShowing()) {
        signature.Add(std::string_view(ads->ShowingPlacement()));
        // Adds the text and not the seconds themselves, so the digest changes when the displayed
        // number does, about once a second, and not on each frame.
        signature.Add(std::string_view(Countdown(ads->CardSecondsLeft())));
    }
    return signature.Value();
}

void SdlAdsOverlay::Draw() {
    AdsStandIn* ads = StandIn();
    if (!ads || !shown_) return;
    // Needed for the dimming behind the card, which is black at alpha 170 of 255, about two
    // thirds.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (ads->BannerShown()) DrawBanner(*ads);
    if (ads->IsShowing()) DrawCard(*ads);
}

void SdlAdsOverlay::DrawBanner(const AdsStandIn& ads) {
    const PixelRect strip = BannerRect(ads.CurrentBannerPosition());
    Panel(strip, kBorder / 2);
    Text("Advertisement: " + ads.BannerPlacement(), 30, true, strip, kInk);
}

void SdlAdsOverlay::DrawCard(const AdsStandIn& ads) {
    const Vec2 screen = ScreenSize::Current();
    Fill({0, 0, screen.x, screen.y}, {0, 0, 0, 170});
    const PixelRect card = CardRect();
    Panel(card, kBorder);
    const float x = card.x, width = card.width;
    Text("Advertisement", 52, true, {x, card.y + 40, width, 80}, kInk);
    Text(ads.ShowingPlacement(), 34, false, {x, card.y + 150, width, 60}, kInk);
    Text(Countdown(ads.CardSecondsLeft()), 30, false, {x, card.y + 250, width, 50}, kInk);
    Text("Tap the card to close it", 26, false, {x, card.y + 330, width, 50}, kMutedInk);
}

void SdlAdsOverlay::Fill(const PixelRect& rect, Rgba colour) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &area);
}

// A light panel in an amber frame: the placeholder's own look, unlike the game's.
void SdlAdsOverlay::Panel(const PixelRect& rect, float border) {
    Fill(rect, {232, 160, 32, 255});
    // The frame is what the smaller inner fill leaves uncovered: 6 wide for the card, 3 for the
    // banner.
    Fill(rect.Inset({border, border, border, border}), {246, 243, 234, 255});
}

// Centred in the box; glyphs are rendered at the output's pixel size, as the UI's are.
void SdlAdsOverlay::Text(const std::string& text, int size, bool bold, const PixelRect& box, Rgba colour) {
    float density = 1;
    SDL_RenderGetScale(renderer_, nullptr, &density);
    if (density <= 0) density = 1;
    // Size 30 at a density of 1.5 asks for 45 pixel glyphs; the texture's size is divided by 1.5
    // again below to keep its canvas size.
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * density)));
    const SdlTextCache::TextTexture glyphs = texts_.Get(text, pixels, bold, UiAlign::Centre);
    if (!glyphs.texture) return;
    const float width = static_cast<float>(glyphs.width) / density, height = static_cast<float>(glyphs.height) / density;
    // Snaps to whole output pixels, so the glyph texture is not blurred by falling between them.
    const float left = std::round((box.x + (box.width - width) / 2) * density) / density;
    const float top = std::round((box.y + (box.height - height) / 2) * density) / density;
    const SDL_Color tint{colour.r, colour.g, colour.b, colour.a};
    const SDL_Vertex corners[4] = {{{left, top}, tint, {0, 0}},
                                   {{left + width, top}, tint, {1, 0}},
                                   {{left + width, top + height}, tint, {1, 1}},
                                   {{left, top + height}, tint, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, glyphs.texture, corners, 4, indices, 6);
}

} // namespace engine
