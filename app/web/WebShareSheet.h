#pragma once
#include <string>

#include "engine/platform/TextSharer.h"

// Shares a text through the browser: its share sheet (navigator.share) where it has one,
// else its clipboard (navigator.clipboard). Both answer later; a refusal or a dismissed sheet
// is only logged in the page's console.
class WebShareSheet : public engine::TextSharer {
public:
    void Share(const std::string& text) override;
    // Where the page is, which a shared result names: its origin and path.
    static std::string PageAddress();
};
