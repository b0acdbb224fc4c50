/*
 * Keeps the process's one store and hands it out, making an in-memory one when none is held: at
 * first use, after a reset or after a null Use.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/ProcessPart.h"
#include "engine/prefs/CachedPreferenceStore.h"

namespace engine {
namespace {
// The store, for the whole process; none after EngineContext::Reset().
struct HeldStore final : ProcessPart {
    std::unique_ptr<PreferenceStore> store;
    void Reset() override { store.reset(); }
};

std::unique_ptr<PreferenceStore>& Held() {
    static HeldStore held;
    return held.store;
}
} // namespace

PreferenceStore& Preferences::Current() {
    auto& store = Held();
    // `store` refers to the held pointer itself, so it sees what Use puts there.
    if (!store) Use(PreferenceStore::InMemory());
    return *store;
}

void Preferences::Use(std::unique_ptr<PreferenceStore> store) {
    Held() = store ? std::make_unique<CachedPreferenceStore>(std::move(store)) : nullptr;
}

} // namespace engine
