#pragma once
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// The opener of headless runs and tests: opens nothing, keeps the addresses in order.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

} // namespace engine
