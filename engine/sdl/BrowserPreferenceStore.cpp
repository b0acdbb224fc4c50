/*
 * Keeps preferences in a map in memory and mirrors each change to the page's JavaScript store.
 * Opening reads the stored entries into the map once; getters then answer from the map alone. A
 * setter updates the map first and then either writes to the page at once or, inside
 * WriteTogether, parks the stored form in a batch that is handed over at the end. Strings coming
 * back from JavaScript are heap memory, which passes through one helper that copies and frees it.
 */
#ifdef __EMSCRIPTEN__
#include "engine/sdl/BrowserPreferenceStore.h"

#include <emscripten/emscripten.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Why the page keeps nothing, "" when it keeps the values, in memory the caller frees.
EM_JS(char*, rimshot_store_problem, (), {
    var store = window.rimshotStore;
    var problem = !store ? "the page's store script did not run" : store.kept ? "" : store.problem || "the page keeps no data";
    return allocateUTF8(problem);
});

// The count of the page's stored values, read for rimshot_store_entry.
EM_JS(int, rimshot_store_entries, (), {
    Module.rimshotEntries = window.rimshotStore.entries();
    return Module.rimshotEntries.length;
});

// One stored value's key (part 0) or stored form (part 1), in memory the caller frees.
EM_JS(char*, rimshot_store_entry, (int entry, int part), {
    return allocateUTF8(String(Module.rimshotEntries[entry][part]));
});

// "" once written; else why the write failed.
EM_JS(char*, rimshot_store_set, (const char* key, const char* stored), {
    return allocateUTF8(window.rimshotStore.set(UTF8ToString(key), UTF8ToString(stored)));
});

EM_JS(void, rimshot_store_remove, (const char* key), { window.rimshotStore.remove(UTF8ToString(key)); });

// One write of a batch: a stored form, or null to remove the key.
EM_JS(void, rimshot_store_stage, (const char* key, const char* stored), {
    (Module.rimshotBatch = Module.rimshotBatch || []).push([UTF8ToString(key), stored ? UTF8ToString(stored) : null]);
});

// The staged writes kept all or none: "" once kept; else why none was.
EM_JS(char*, rimshot_store_commit, (), {
    var batch = Module.rimshotBatch || [];
    delete Module.rimshotBatch;
    return allocateUTF8(window.rimshotStore.setMany(batch));
});

// Takes ownership of the text: the pointer is freed here, so each returned string may be passed in
// only once and not used afterwards. Null gives an empty string.
std::string Taken(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

} // namespace

std::unique_ptr<PreferenceStore> BrowserPreferenceStore::Open(std::string& problem) {
    problem = Taken(rimshot_store_problem());
    if (!problem.empty()) return InMemory();
    std::unique_ptr<BrowserPreferenceStore> store(new BrowserPreferenceStore(true));
    // This call takes the snapshot that the indexes below refer to, so it must come before the
    // first rimshot_store_entry, and the snapshot may be deleted only after the loop.
    const int entries = rimshot_store_entries();
    for (int i = 0; i < entries; ++i) {
        Value value;
        std::string key = Taken(rimshot_store_entry(i, 0));
        // An entry whose stored form does not parse is skipped: it reads as absent here, and its
        // stored text is left as it is.
        if (Parse(Taken(rimshot_store_entry(i, 1)), value)) store->values_.emplace(std::move(key), std::move(value));
    }
    EM_ASM({ delete Module.rimshotEntries; });
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new BrowserPreferenceStore(false));
}

// "i:42" gives the int 42 and "s:" an empty string; "i:", "i:4x" and "x:1" are refused, and value
// is then left untouched.
bool BrowserPreferenceStore::Parse(std::string_view stored, Value& value) {
    if (stored.size() < 2 || stored[1] != ':') return false;
    const std::string body(stored.substr(2));
    if (stored[0] == 's') {
        value = body;
        return true;
    }
    if (stored[0] != 'i' || body.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(body.c_str(), &end, 10);
    // The end check refuses trailing text, errno catches numbers too long for long long, and the
    // range check those that fit there but not in an int, such as 2147483648.
    if (*end != '\0' || errno != 0 || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}

const std::string& BrowserPreferenceStore::Path() const {
    static const std::string none;
    return none;
}

// A key held as a string gives the default too; nothing is converted between the two types.
int BrowserPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second)
                                                                                : defaultValue;
}

std::string BrowserPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<std::string>(found->second)
               ? std::get<std::string>(found->second)
               : std::string(defaultValue);
}

bool BrowserPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void BrowserPreferenceStore::SetInt(std::string_view key, int value) {
    const std::string shown = std::to_string(value);
    Set(key, value, "i:" + shown, shown);
}

void BrowserPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value), "s:" + std::string(value), value);
}

// The observer hears Begun before the map changes. The new value stays in memory even when the
// page then fails to store it.
void BrowserPreferenceStore::Set(std::string_view key, Value value, const std::string& stored, std::string_view shown) {
    Tell(key, shown, WriteStage::Begun);
    const std::string name(key);
    values_.insert_or_assign(name, std::move(value));
    Write(name, stored, shown);
}

void BrowserPreferenceStore::Write(const std::string& key, std::optional<std::string> stored, std::string_view shown) {
    if (together_) {
        // A later write to the same key replaces the earlier one: setting a key to 1 and then 2
        // leaves one entry, "i:2", and one final report for it.
        batch_.insert_or_assign(key, Batched{std::move(stored), std::string(shown)});
        return;
    }
    if (!stored) {
        if (kept_) rimshot_store_remove(key.c_str());
        return;
    }
    // With no page store there is nothing to fail, so the write counts as committed.
    const std::string failure = kept_ ? Taken(rimshot_store_set(key.c_str(), stored->c_str())) : "";
    if (!failure.empty()) Log::Error("Preferences: a write failed (" + key + ") in the browser's storage: " + failure);
    Tell(key, shown, failure.empty() ? WriteStage::Committed : WriteStage::Failed);
}

void BrowserPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Copied before the erase, which destroys the map's own key.
    const std::string name = found->first;
    values_.erase(found);
    Write(name, std::nullopt, "");
}

void BrowserPreferenceStore::DeleteAll() {
    // Write never touches values_, so the loop may run over it; the map is cleared only
    // afterwards.
    for (const auto& [key, value] : values_) Write(key, std::nullopt, "");
    values_.clear();
}

// The values as they were are put back when `writes` throws, so none of its values is kept.
void BrowserPreferenceStore::WriteTogether(const std::function<void()>& writes) {
    // A nested call joins the outer batch, which is written when the outermost call ends.
    if (together_) return writes();
    const auto valuesBefore = values_;
    together_ = true;
    try {
        writes();
    } catch (...) {
        together_ = false;
        values_ = valuesBefore;
        for (const auto& [key, write] : std::exchange(batch_, {}))
            if (write.stored) Tell(key, write.shown, WriteStage::Failed);
        throw;
    }
    // Cleared before the batch goes out, so a setter called from here on writes straight through.
    together_ = false;
    WriteBatch();
}

void BrowserPreferenceStore::WriteBatch() {
    // Moved out first, leaving batch_ empty for the next WriteTogether.
    const auto batch = std::exchange(batch_, {});
    if (batch.empty()) return;
    std::string failure;
    if (kept_) {
        // A null stored form stages a removal.
        for (const auto& [key, write] : batch) rimshot_store_stage(key.c_str(), write.stored ? write.stored->c_str() : nullptr);
        failure = Taken(rimshot_store_commit());
    }
    if (!failure.empty()) Log::Error("Preferences: a write of " + std::to_string(batch.size()) + " values failed in the browser's storage: " + failure);
    for (const auto& [key, write] : batch)
        if (write.stored) Tell(key, write.shown, failure.empty() ? WriteStage::Committed : WriteStage::Failed);
}

} // namespace engine
#endif
