#include "engine/prefs/Preferences.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Held() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}
} // namespace

PreferenceStore& Preferences::Current() {
    auto& store = Held();
    if (!store) store = PreferenceStore::InMemory();
    return *store;
}

void Preferences::Use(std::unique_ptr<PreferenceStore> store) { Held() = std::move(store); }

} // namespace engine
