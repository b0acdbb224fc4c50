#pragma once
#include <string>

namespace engine {

// Hands a short text to whatever the platform shares with: a phone's share sheet, the
// clipboard. Called only by Platform::Share.
class TextSharer {
public:
    virtual ~TextSharer() = default;
    virtual void Share(const std::string& text) = 0;
};

} // namespace engine
