/*
 * Forwards switching and token requests to the owner's host; without one, only the flag changes
 * and the token is null.
 */
#include "engine/core/Component.h"

#include "engine/core/ObjectHost.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (host_) host_->Switched(*owner_);
}

std::shared_ptr<const LifeToken> Component::Token() const { return host_ ? host_->TokenOf(*owner_) : nullptr; }

} // namespace engine
