#include "engine/sdl/SdlAdsOverlay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/AdsStandIn.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {
namespace {

using Pixel = std::array<int, 3>;
// The runtime has no camera here, so this is what the drawer leaves wherever no ad covers the
// screen. Tests compare it exactly.
const Pixel kBackdrop{0x17, 0x1a, 0x22};
const Pixel kPanel{246, 243, 234};
const Pixel kFrame{232, 160, 32};

// The stand-in's placeholders drawn at half the reference size, so that every point of the
// canvas is two reference pixels and pointer positions must be mapped to be right.
class SdlAdsOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Platform::UseAds(std::make_unique<AdsStandIn>());
        Ads().Initialize("1234567", false);
        std::string error;
        canvas = SdlCanvas::Create(360, 640, error);
        ASSERT_TRUE(canvas) << error;
        drawer = std::make_unique<SdlFrameDrawer>(canvas->Renderer());
        texts = SdlTextCache::Open(canvas->Renderer(), SdlTextCache::FontFiles::DejaVu(), &error);
        ASSERT_TRUE(texts) << error;
    }
    // The overlay goes first, while the drawer, the texts and the event subsystem it works with
    // still exist. Flushing leaves no event for a later test.
    void TearDown() override {
        overlay.reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Platform::UseAds(nullptr);
        Log::SetEcho(true);
    }
    static AdsStandIn& Ads() { return static_cast<AdsStandIn&>(Platform::Ads()); }
    void Open(bool shown) { overlay = std::make_unique<SdlAdsOverlay>(*drawer, runtime, *texts, shown); }
    // The runtime advances before drawing, so the picture shows the state after this 1/60 s. At
    // and InkIn read the copy taken here and see nothing newer until the next call.
    void Frame() {
        runtime.Frame(1.0f / 60);
        drawer->Draw(runtime);
        pixels = canvas->ReadPixels();
    }
    // The drawn colour at a point of the reference canvas.
    Pixel At(float x, float y) const {
        // Four bytes make a pixel and the fourth is left out. Point (30, 200) is canvas pixel (15,
        // 100), which starts at byte (100 × 360 + 15) × 4 = 144060.
        const std::size_t index = (static_cast<std::size_t>(y / 2) * 360 + static_cast<std::size_t>(x / 2)) * 4;
        return {pixels[index], pixels[index + 1], pixels[index + 2]};
    }
    // Whether any pixel in a box of the reference canvas is dark ink.
    bool InkIn(const PixelRect& box) const {
        // A step of 2 visits each canvas pixel once. Only red is tested: panel (246) and frame
        // (232) are well above 100, but the backdrop's red is 23 and would count as ink, so the
        // box has to stay on a panel.
        for (float y = box.y; y < box.y + box.height; y += 2)
            for (float x = box.x; x < box.x + box.width; x += 2)
                if (At(x, y)[0] < 100) return true;
        return false;
    }
    // A press or release of the left button at a point of the reference canvas, as SDL
    // reports it in window (here: canvas pixel) coordinates.
    static SDL_Event Mouse(Uint32 type, float x, float y) {
        // Zeroing leaves the mouse id at 0, an ordinary mouse and not SDL's mouse copy of a touch.
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(x / 2);
        event.button.y = static_cast<int>(y / 2);
        return event;
    }
    // SDL gives touches as fractions of the window, so nothing is halved here: 0.5, 0.5 is the
    // centre at any size.
    static SDL_Event Finger(Uint32 type, float xFraction, float yFraction) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.x = xFraction;
        event.tfinger.y = yFraction;
        return event;
    }
    // True when the event reached SDL's queue, as the game's input would read it.
    static bool Reaches(SDL_Event event) {
        // SDL_PushEvent answers 1 when the event was queued and 0 when a filter dropped it. The
        // flush keeps one check's event out of the next.
        const bool queued = SDL_PushEvent(&event) == 1;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return queued;
    }

    // Members are destroyed in reverse order, so the overlay, texts and drawer go before the
    // canvas whose renderer they use, and the runtime goes last.
    Runtime runtime{std::make_unique<ManualClock>()};
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<SdlFrameDrawer> drawer;
    std::unique_ptr<SdlTextCache> texts;
    std::unique_ptr<SdlAdsOverlay> overlay;
    std::vector<std::uint8_t> pixels;
};

TEST_F(SdlAdsOverlayTest, AnOpenCardIsALabelledPanelOverTheDimmedScreenAndATapOnItClosesIt) {
    Open(true);
    Frame();
    // The same point is read again under the card and after it closes, so the test stops here if
    // it is not the plain backdrop.
    ASSERT_EQ(At(30, 200), kBackdrop);

    Ads().Show("Interstitial_Android");
    Frame();
    const PixelRect card = SdlAdsOverlay::CardRect();
    EXPECT_EQ(At(card.x + 20, card.y + 20), kPanel);
    EXPECT_EQ(At(card.x + 2, card.Center().y), kFrame);
    const Pixel dimmed = At(30, 200);
    // In whole numbers this means at most half: red 23 gives the bound 23 / 2 + 1 = 12, so 11 is
    // the brightest value that passes.
    for (int channel = 0; channel < 3; ++channel) EXPECT_LT(dimmed[channel], kBackdrop[channel] / 2 + 1);
    EXPECT_TRUE(InkIn({card.x, card.y + 40, card.width, 80})) << "the title";
    EXPECT_TRUE(InkIn({card.x, card.y + 150, card.width, 60})) << "the placement id";
    EXPECT_TRUE(InkIn({card.x, card.y + 250, card.width, 50})) << "the countdown";

    EXPECT_FALSE(Reaches(Mouse(SDL_MOUSEBUTTONDOWN, card.Center().x, card.Center().y)));
    EXPECT_FALSE(Reaches(Mouse(SDL_MOUSEBUTTONUP, card.Center().x, card.Center().y)));
    Frame();
    EXPECT_FALSE(Ads().IsShowing());
    EXPECT_EQ(At(30, 200), kBackdrop);
    EXPECT_TRUE(Reaches(Mouse(SDL_MOUSEBUTTONDOWN, 30, 200))) << "with the card gone, taps reach the game again";
}

TEST_F(SdlAdsOverlayTest, NoPointerInputReachesTheGameWhileACardIsOpen) {
    Open(true);
    Ads().Show("Rewarded_Android");
    // Off the card: swallowed, the card stays.
    EXPECT_FALSE(Reaches(Mouse(SDL_MOUSEBUTTONDOWN, 30, 200)));
    EXPECT_FALSE(Reaches(Mouse(SDL_MOUSEBUTTONUP, 30, 200)));
    Frame();
    EXPECT_TRUE(Ads().IsShowing());
    // A finger on the card (fractions of the window) closes it; its lift is swallowed too,
    // even though the card has gone by then.
    EXPECT_FALSE(Reaches(Finger(SDL_FINGERDOWN, 0.5f, 0.5f)));
    Frame();
    EXPECT_FALSE(Ads().IsShowing());
    EXPECT_FALSE(Reaches(Finger(SDL_FINGERUP, 0.5f, 0.5f)));
    // Swallowing ends with the lift of the finger that closed the card; a new touch at the same
    // point is the game's.
    EXPECT_TRUE(Reaches(Finger(SDL_FINGERDOWN, 0.5f, 0.5f)));
}

TEST_F(SdlAdsOverlayTest, ABannerIsALabelledStripAtItsPosition) {
    Open(true);
    Ads().ShowBanner("Banner_Android");
    Frame();
    const PixelRect bottom = SdlAdsOverlay::BannerRect(BannerPosition::BottomCenter);
    EXPECT_EQ(bottom.height, 100);
    EXPECT_EQ(At(20, bottom.y + 20), kPanel);
    // Four reference pixels are two canvas pixels, just outside the strip's upper edge.
    EXPECT_EQ(At(20, bottom.y - 4), kBackdrop);
    EXPECT_TRUE(InkIn(bottom));
    EXPECT_TRUE(Reaches(Mouse(SDL_MOUSEBUTTONDOWN, 20, bottom.y + 20))) << "a banner takes no taps";

    Ads().SetBannerPosition(BannerPosition::TopCenter);
    Frame();
    EXPECT_EQ(At(20, 20), kPanel);
    // The old place has to be bare again, which shows that the banner moved and was not drawn
    // twice.
    EXPECT_EQ(At(20, bottom.y + 20), kBackdrop);
}

TEST_F(SdlAdsOverlayTest, HiddenItDrawsNothingTakesNothingAndTheCardStillClosesByItself) {
    Open(false);
    Ads().ShowBanner("Banner_Android");
    Ads().Show("Interstitial_Android");
    Frame();
    EXPECT_EQ(At(30, 200), kBackdrop);
    EXPECT_EQ(At(20, 1200), kBackdrop);
    // The centre of the screen would hit the card if the overlay were shown.
    EXPECT_TRUE(Reaches(Mouse(SDL_MOUSEBUTTONDOWN, 360, 640)));

    // One frame has run above, so these 299 bring it to 300 frames of 1/60 s.
    for (int frame = 1; frame < 5 * 60; ++frame) Frame();
    EXPECT_FALSE(Ads().IsShowing()) << "5 s of frames";
}

TEST_F(SdlAdsOverlayTest, TheCountdownFollowsTheFramesUnscaledTime) {
    Open(true);
    runtime.Clock().SetTimeScale(0);
    Ads().Show("Interstitial_Android");
    for (int frame = 0; frame < 90; ++frame) Frame();
    // 90 frames of 1/60 s are 1.5 s. With the time scale at 0 the scaled time stands still, so a
    // countdown that followed it would still be at kCardSeconds.
    EXPECT_NEAR(Ads().CardSecondsLeft(), AdsStandIn::kCardSeconds - 1.5, 1e-3);
}

} // namespace
} // namespace engine
