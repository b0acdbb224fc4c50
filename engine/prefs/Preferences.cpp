#include "engine/prefs/Preferences.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Held() { return EngineContext::Get().preferences; }
} // namespace

PreferenceStore& Preferences::Current() {
    auto& store = Held();
    if (!store) store = PreferenceStore::InMemory();
    return *store;
}

void Preferences::Use(std::unique_ptr<PreferenceStore> store) { Held() = std::move(store); }

} // namespace engine
