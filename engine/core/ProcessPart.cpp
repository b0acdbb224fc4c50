#include "engine/core/ProcessPart.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// Made before the first part, so it ends after the last.
std::vector<ProcessPart*>& Parts() {
    static std::vector<ProcessPart*> parts;
    return parts;
}
} // namespace

ProcessPart::ProcessPart() { Parts().push_back(this); }

ProcessPart::~ProcessPart() {
    auto& parts = Parts();
    parts.erase(std::remove(parts.begin(), parts.end(), this), parts.end());
}

// A part reset may make others (a library's first use): those made during the pass are
// fresh already.
void ProcessPart::ResetAll() {
    const std::vector<ProcessPart*> parts = Parts();
    for (ProcessPart* part : parts)
        if (std::find(Parts().begin(), Parts().end(), part) != Parts().end()) part->Reset();
}

} // namespace engine
