#include "app/web/WebShareSheet.h"

#include <emscripten.h>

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
// clang-format on

void WebShareSheet::Share(const std::string& text) { rimshot_share_text(text.c_str()); }
