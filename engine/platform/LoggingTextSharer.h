#pragma once
#include <string>
#include <vector>

#include "engine/platform/TextSharer.h"

namespace engine {

// The sharer of headless runs and tests: logs "Shared: <text>" and keeps the texts in order.
class LoggingTextSharer : public TextSharer {
public:
    void Share(const std::string& text) override;
    const std::vector<std::string>& Shared() const { return shared_; }

private:
    std::vector<std::string> shared_;
};

} // namespace engine
