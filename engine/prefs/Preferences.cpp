#include "engine/prefs/Preferences.h"

#include "engine/prefs/CachedPreferenceStore.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Held() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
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
