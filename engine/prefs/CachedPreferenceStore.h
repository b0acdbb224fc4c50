#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Any store, read from memory: what a key was read as is kept, so the screens' polling of
// the same keys every frame asks the store underneath nothing. The program is the store's
// only writer (its data folder is locked), so what was read stays true until it writes.
// Every write goes to the store at once, as before, and makes the cache forget the key: the
// next read asks the store what it holds (a store that keeps a failed write waiting answers
// it). Flush, the path, the saving state and the write observer are the store's.
class CachedPreferenceStore final : public PreferenceStore {
public:
    explicit CachedPreferenceStore(std::unique_ptr<PreferenceStore> store);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override { store_->Flush(); }
    // The store's, with this store's writes inside going to it; what was read inside is
    // forgotten when `writes` throws.
    void WriteTogether(const std::function<void()>& writes) override;

    bool IsPersistent() const override { return store_->IsPersistent(); }
    const std::string& Path() const override { return store_->Path(); }
    bool SavesFailing() const override { return store_->SavesFailing(); }

private:
    // What the store answered for a key, each kind once asked; an empty inner optional is
    // "absent, or of the other kind" (the default answers).
    struct Known {
        std::optional<std::optional<int>> integer;
        std::optional<std::optional<std::string>> text;
        std::optional<bool> present;
    };
    Known& Entry(std::string_view key) const;
    void Forget(std::string_view key);

    std::unique_ptr<PreferenceStore> store_;
    mutable std::map<std::string, Known, std::less<>> known_;
};

} // namespace engine
