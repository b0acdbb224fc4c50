#pragma once
#include "field/PlayerController.h"

namespace field_test {

// The debug key O answers while this lives, as in a run started with --debug-keys.
struct DebugKeys {
    DebugKeys() { PlayerController::SetDebugKeys(true); }
    ~DebugKeys() { PlayerController::SetDebugKeys(false); }
    DebugKeys(const DebugKeys&) = delete;
    DebugKeys& operator=(const DebugKeys&) = delete;
};

} // namespace field_test
