/*
 * Makes a value fit to quote in a message: it is cut first and escaped afterwards, so the limit
 * counts bytes of the value, not of the result.
 */
#include "engine/platform/ShownText.h"

#include <cstdio>

namespace engine {

std::string ShownText::Of(std::string_view text, std::size_t limit) {
    std::size_t kept = text.size();
    if (kept > limit) {
        // text[kept] is the first byte left out. If a two-byte character starts at 255 and the
        // limit is 256, that byte is a continuation, so kept steps back to 255.
        kept = limit;
        while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xc0) == 0x80) --kept;
    }
    std::string shown;
    for (unsigned char c : text.substr(0, kept)) {
        if (c >= 0x20 && c != 0x7f) {
            shown += static_cast<char>(c);
            continue;
        }
        // Room for the backslash, the x, two digits and the closing null.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        shown += escaped;
    }
    if (kept < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

} // namespace engine
