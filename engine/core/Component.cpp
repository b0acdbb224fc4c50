/*
 * Hands a change of the enabled flag to the owner's runtime, whose Refresh runs the hooks; without
 * an owner, or on a template or destroyed object, just the flag changes.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && !owner_->IsTemplate() && !owner_->IsDestroyed()) owner_->Owner().Refresh(*owner_);
}

std::shared_ptr<const LifeToken> Component::Token() const { return owner_ ? owner_->Token() : nullptr; }

} // namespace engine
