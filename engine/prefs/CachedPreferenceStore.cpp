/*
 * Answers reads from a map of what the wrapped store last said and passes writes through to that
 * store. A read finds the key's entry, asks the store only for a kind not asked yet, and keeps the
 * answer. A setter or delete drops the entry, or the whole map, so the next read asks again.
 */
#include "engine/prefs/CachedPreferenceStore.h"

namespace engine {

// The store's write reports are passed on as this store's own.
CachedPreferenceStore::CachedPreferenceStore(std::unique_ptr<PreferenceStore> store) : store_(std::move(store)) {
    store_->ObserveWrites([this](std::string_view key, std::string_view value, WriteStage stage) { Tell(key, value, stage); });
}

CachedPreferenceStore::Known& CachedPreferenceStore::Entry(std::string_view key) const {
    auto found = known_.find(key);
    // A std::string is built only for a key not in the map yet.
    if (found == known_.end()) found = known_.emplace(std::string(key), Known{}).first;
    return found->second;
}

void CachedPreferenceStore::Forget(std::string_view key) {
    if (auto found = known_.find(key); found != known_.end()) known_.erase(found);
}

// The store answers the default for an absent key, so asking with two defaults tells an
// absent key from one that holds the default.
int CachedPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    Known& known = Entry(key);
    if (!known.integer) {
        const int value = store_->GetInt(key, 0);
        // A stored 0 answers 0 twice; an absent key answers 0, then 1, and leaves the inner
        // optional empty. The outer one is set either way, so absence is cached too.
        known.integer = value != 0 || store_->GetInt(key, 1) == 0 ? std::optional<int>(value) : std::nullopt;
    }
    return known.integer->value_or(defaultValue);
}

std::string CachedPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    Known& known = Entry(key);
    if (!known.text) {
        std::string value = store_->GetString(key, "");
        // A held empty text is empty both times; an absent key answers "?" the second time.
        const bool held = !value.empty() || store_->GetString(key, "?").empty();
        known.text = held ? std::optional<std::string>(std::move(value)) : std::nullopt;
    }
    return *known.text ? **known.text : std::string(defaultValue);
}

bool CachedPreferenceStore::HasKey(std::string_view key) const {
    Known& known = Entry(key);
    if (!known.present) known.present = store_->HasKey(key);
    return *known.present;
}

void CachedPreferenceStore::SetInt(std::string_view key, int value) {
    Forget(key);
    store_->SetInt(key, value);
}

void CachedPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Forget(key);
    store_->SetString(key, value);
}

void CachedPreferenceStore::DeleteKey(std::string_view key) {
    Forget(key);
    store_->DeleteKey(key);
}

void CachedPreferenceStore::WriteTogether(const std::function<void()>& writes) {
    try {
        store_->WriteTogether(writes);
    } catch (...) {
        // Reads inside may have cached values that the throw undoes.
        known_.clear();
        throw;
    }
}

void CachedPreferenceStore::DeleteAll() {
    known_.clear();
    store_->DeleteAll();
}

} // namespace engine
