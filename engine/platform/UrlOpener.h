#pragma once
#include <string>

namespace engine {

// Hands an address to whatever the platform opens addresses with (the browser). Called only
// by Platform::OpenUrl, with an address it has checked. Answers whether it was handed on.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

} // namespace engine
