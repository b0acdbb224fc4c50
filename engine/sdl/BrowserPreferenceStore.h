#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The web build's preference store: the page's store (window.rimshotStore, web/store.js),
// which keeps each value in the browser's localStorage for the site. The values are read
// once when the store opens and kept in memory for reads; every setter writes its value
// through to the browser's storage before it returns. When the page keeps nothing (site data
// blocked, storage that did not answer, another tab that took the game over), the values
// live only as long as the page. WriteTogether hands the page all its writes in one call,
// which the page keeps all or none of. Only in the Emscripten build.
class BrowserPreferenceStore final : public PreferenceStore {
public:
    // The page's store as the page made it ready before main(); a store in memory when the
    // page keeps nothing, with `problem` saying why (empty when it keeps the values).
    static std::unique_ptr<PreferenceStore> Open(std::string& problem);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing to do: every write is kept when its setter returns.
    void Flush() override {}
    void WriteTogether(const std::function<void()>& writes) override;

    bool IsPersistent() const override { return kept_; }
    const std::string& Path() const override;

private:
    using Value = std::variant<int, std::string>;
    friend class PreferenceStore;  // InMemory
    explicit BrowserPreferenceStore(bool kept) : kept_(kept) {}
    // A stored form ("i:<decimal>", "s:<text>") read back; false for any other.
    static bool Parse(std::string_view stored, Value& value);
    void Set(std::string_view key, Value value, const std::string& stored, std::string_view shown);
    // Writes or batches the stored form of a key; none removes it.
    void Write(const std::string& key, std::optional<std::string> stored, std::string_view shown);
    // Hands the batch to the page; tells the observer of each value set in it.
    void WriteBatch();

    // A write that waits for the end of WriteTogether: the stored form (none for a removal)
    // and the value as the observer is told it.
    struct Batched {
        std::optional<std::string> stored;
        std::string shown;
    };
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Batched, std::less<>> batch_;
    bool together_ = false;
    bool kept_;
};

} // namespace engine
