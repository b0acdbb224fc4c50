#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/AdsSdk.h"
#include "engine/platform/TextSharer.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

// The platform services the game calls: opening an address and the advertising SDK. Each
// is one current instance, replaced as a whole by the program at start-up (and by tests);
// until then, and after a Use(nullptr), a fresh stand-in: a RecordingUrlOpener and an
// AdsStandIn. Replacing a service destroys the previous one: references to it become invalid.
class Platform {
public:
    // Hands the address to the current opener if it is an absolute http:// or https:// address
    // (IsOpenableUrl); anything else is refused with a warning and never passed on. Answers
    // whether the opener took it. The address reaches no shell.
    static bool OpenUrl(const std::string& url);
    // An http or https scheme (either case), "://", a host, and no spaces, control characters
    // or bytes outside ASCII anywhere.
    static bool IsOpenableUrl(std::string_view url);
    static UrlOpener& Opener();
    static void UseUrlOpener(std::unique_ptr<UrlOpener> opener);

    // Hands a text to the current sharer: a LoggingTextSharer until the program sets the
    // platform's (the share sheet where the browser has one, else the clipboard).
    static void Share(const std::string& text);
    static TextSharer& Sharer();
    static void UseTextSharer(std::unique_ptr<TextSharer> sharer);

    static AdsSdk& Ads();
    static void UseAds(std::unique_ptr<AdsSdk> ads);

    // The system the game runs on, as players name it: "Android", "iOS", "Linux", "Windows",
    // "macOS". The build's own until a program (a page that reads its browser) or a test
    // sets another.
    static const std::string& SystemName();
    static void SetSystemName(std::string name);
    // Whether the system asks for reduced motion (a page's prefers-reduced-motion); false
    // until a program that can read it says so.
    static bool SystemReducesMotion();
    static void SetSystemReducesMotion(bool reduces);
};

} // namespace engine
