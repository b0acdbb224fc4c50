/*
 * Routes the game's platform requests to replaceable services held in PlatformContext, and keeps
 * no state of its own. Opener, Sharer and Ads make a default on first use, and again after a null
 * replacement. OpenUrl checks an address before the opener gets it, while Share passes its text on
 * as it is.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/AdsStandIn.h"
#include "engine/platform/Log.h"
#include "engine/platform/LoggingTextSharer.h"
#include "engine/platform/PlatformContext.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/ShownText.h"

namespace engine {
namespace {

std::unique_ptr<UrlOpener>& HeldOpener() { return PlatformContext::Get().urlOpener; }

std::unique_ptr<AdsSdk>& HeldAds() { return PlatformContext::Get().ads; }

// __APPLE__ is defined for iOS and macOS alike, so the narrower test has to come first. A system
// that matches no test counts as Linux.
constexpr const char* BuildSystemName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return "iOS";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#else
    return "Linux";
#endif
}

std::string& HeldSystemName() {
    std::string& name = PlatformContext::Get().systemName;
    // An empty name stands for the build's own, so setting an empty one brings the default back at
    // the next read.
    if (name.empty()) name = BuildSystemName();
    return name;
}

// Only the text is lowered, so the prefix must be given in lower case. The size check comes first
// to keep std::equal from reading past the text's end.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

// Printable ASCII other than the space: what an address may hold unescaped.
bool IsAddressCharacter(char c) { return c > ' ' && c < 0x7f; }

} // namespace

bool Platform::IsOpenableUrl(std::string_view url) {
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://")) schemeLength = 8;
    else if (StartsWithNoCase(url, "http://")) schemeLength = 7;
    else return false;
    // Bytes from 0x80 up fail whether char is signed (negative, so below the space) or unsigned
    // (above 0x7f).
    if (!std::all_of(url.begin(), url.end(), IsAddressCharacter)) return false;
    // A host must follow the scheme (a name, a number or a bracketed IPv6 address):
    // "https://", "https:///path" and "http://:80" have none.
    if (url.size() == schemeLength) return false;
    const char first = url[schemeLength];
    return std::isalnum(static_cast<unsigned char>(first)) || first == '[';
}

bool Platform::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open '" + ShownText::Of(url) + "': only absolute http:// and https:// addresses are opened");
        return false;
    }
    return Opener().Open(url);
}

UrlOpener& Platform::Opener() {
    auto& opener = HeldOpener();
    if (!opener) opener = std::make_unique<RecordingUrlOpener>();
    return *opener;
}

void Platform::UseUrlOpener(std::unique_ptr<UrlOpener> opener) { HeldOpener() = std::move(opener); }

void Platform::Share(const std::string& text) { Sharer().Share(text); }

TextSharer& Platform::Sharer() {
    auto& sharer = PlatformContext::Get().textSharer;
    if (!sharer) sharer = std::make_unique<LoggingTextSharer>();
    return *sharer;
}

void Platform::UseTextSharer(std::unique_ptr<TextSharer> sharer) { PlatformContext::Get().textSharer = std::move(sharer); }

AdsSdk& Platform::Ads() {
    auto& ads = HeldAds();
    if (!ads) ads = std::make_unique<AdsStandIn>();
    return *ads;
}

void Platform::UseAds(std::unique_ptr<AdsSdk> ads) { HeldAds() = std::move(ads); }

const std::string& Platform::SystemName() { return HeldSystemName(); }

void Platform::SetSystemName(std::string name) { HeldSystemName() = std::move(name); }

bool Platform::SystemReducesMotion() { return PlatformContext::Get().systemReducesMotion; }

void Platform::SetSystemReducesMotion(bool reduces) { PlatformContext::Get().systemReducesMotion = reduces; }

} // namespace engine
