/*
 * Holds the current store in the engine context: Use wraps a given store in a cache, and Current
 * fills an empty slot with an in-memory one.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/EngineContext.h"
#include "engine/prefs/CachedPreferenceStore.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Held() { return EngineContext::Get().preferences; }
} // namespace

PreferenceStore& Preferences::Current() {
    auto& store = Held();
    if (!store) Use(PreferenceStore::InMemory());
    return *store;
}

void Preferences::Use(std::unique_ptr<PreferenceStore> store) {
    Held() = store ? std::make_unique<CachedPreferenceStore>(std::move(store)) : nullptr;
}

} // namespace engine
