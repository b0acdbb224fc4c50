/*
 * Puts a recorded request into words for the log; its kind picks the phrase and decides which of
 * the other fields are read.
 */
#include "engine/platform/AdsCall.h"

namespace engine {

std::string AdsCall::Describe() const {
    switch (kind) {
    case Kind::Initialize: return "initialize " + argument + (testMode ? " (test mode)" : " (test mode off)");
    case Kind::Show: return "show " + argument;
    case Kind::ShowWithOptions: return "show " + argument + " with options";
    case Kind::SetBannerPosition: return "banner position " + std::string(BannerPositionName(position));
    case Kind::ShowBanner: return "show banner " + argument;
    case Kind::HideBanner: return "hide banner";
    }
    // Reached only by a value that names no enumerator.
    return "unknown request";
}

} // namespace engine
