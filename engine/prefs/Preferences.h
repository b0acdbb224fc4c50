#pragma once
#include "engine/prefs/PreferenceStore.h"

#include <memory>

namespace engine {

// The store the game reads and writes its preferences through. The program sets the file
// store at start-up; until then (and in tests that set none) it is a fresh in-memory store.
// Whatever store is set is read through a CachedPreferenceStore, so polling a key every
// frame costs the store nothing.
class Preferences {
public:
    static PreferenceStore& Current();
    // Replaces the current store, closing the previous one: references to it become invalid.
    // Null goes back to a fresh in-memory store on the next Current().
    static void Use(std::unique_ptr<PreferenceStore> store);
};

} // namespace engine
