#pragma once

namespace engine {

// Shared by a scene object and every Ref to it or its components: cleared when the object
// is destroyed, so a Ref can tell that its target is gone without touching freed memory.
struct LifeToken {
    bool alive = true;
};

} // namespace engine
