#pragma once
#include <memory>
#include <string>

#include "app/web/LaterSounds.h"
#include "app/web/PageScreen.h"
#include "app/web/WebStateProbe.h"
#include "app/web/WorkletAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/SdlAdsOverlay.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlUiDrawer.h"

// The program in a web page: the store in the browser's storage for the page (in memory,
// with a warning the page shows, when the browser keeps none), the game in the page's canvas
// with sound (made after the first frame, LaterSounds), the advertising placeholders only when
// the page's address asks for them (?ads, as --ads does on the desktop) and named for the
// system the browser runs on, and the browser's frame loop. It lives as long as the page.
class WebProgram {
public:
    // The fonts the page carries in its files (a subset of DejaVu Sans, web/subset-fonts).
    static constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";

    // Starts the game and returns 0, or 1 when it cannot; the window, the game and its frame
    // loop follow in the browser's next task (Open). Whatever cannot start, here or there, is
    // said in the log, and the page offers the player a retry.
    static int Start();

private:
    static void Open();
    WebProgram(std::unique_ptr<engine::SdlApp> app, std::unique_ptr<engine::SdlUiDrawer> ui);
    static std::unique_ptr<engine::SdlUiDrawer> AddUi(engine::SdlApp& app, const engine::Runtime& runtime,
                                                      std::unique_ptr<engine::SdlUiDrawer> ui);
    static void UseStore();
    static bool PageAsksForAds();
    // "iOS" or "Android" as the browser tells, else "Web".
    static std::string BrowserSystem();
    static int Fail(const std::string& why);
    // The page's mixer where the browser runs its worklet, else SDL's on the page; the
    // worklet's backend is kept in *worklet to be fed each frame.
    static std::unique_ptr<engine::AudioBackend> PageSound(WorkletAudioBackend** worklet);
    void AfterFrame();

    std::unique_ptr<engine::SdlApp> app_;
    engine::Runtime runtime_;
    std::unique_ptr<engine::SdlUiDrawer> ui_;
    engine::SdlAdsOverlay ads_;
    PageScreen screen_;
    LaterSounds sounds_;
    WebStateProbe probe_;
    WorkletAudioBackend* worklet_ = nullptr;  // owned by engine::Audio
};
