#include "app/web/WebShareSheet.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, rimshot_share_text, (const char* text), {
    const shared = UTF8ToString(text);
    const share = async () => {
        try {
            if (navigator.share) await navigator.share({ text: shared });
            else await navigator.clipboard.writeText(shared);
        } catch (error) {
            console.warn("The result was not shared:", error);
        }
    };
    share();
});

// The page's own address, without its query (?ads) or fragment, in memory the caller frees.
EM_JS(char*, rimshot_page_address, (), { return allocateUTF8(location.origin + location.pathname); });
// clang-format on

void WebShareSheet::Share(const std::string& text) { rimshot_share_text(text.c_str()); }

std::string WebShareSheet::PageAddress() {
    char* address = rimshot_page_address();
    std::string text = address;
    std::free(address);
    return text;
}
