#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The desktop's preference store: one SQLite file with a WAL journal kept small. Every setter
// commits before it returns, so a crash or a kill of the process loses nothing a setter
// returned from; Flush also syncs the file to disk, so what was written before it survives a
// power loss too.
//
// A stored value of the wrong type (a tampered file: a real number, a blob, an integer beyond
// 32 bits where an integer is read, a non-text where a text is) answers the default, with one
// warning naming the key; a whole number of 32 bits stored as text reads as that number.
//
// A write that fails (a full disk) is kept in memory, so reads answer it and play goes on, and
// is written again with every later write and Flush until writing works: one warning when
// writing stops working, one info line when it works again; SavesFailing tells the screens.
//
// WriteTogether keeps the values set inside waiting, as a failed write is, and writes them with
// any others waiting in one transaction when it ends.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static std::unique_ptr<PreferenceStore> InMemory();
    // The store is <folder>/prefs.sqlite3, opened as SqliteStoreFile says. A folder that cannot
    // be written or whose path is too long for SQLite, a journal that cannot be used, or a
    // file that cannot be opened for another reason (locked, read only) gives an in-memory
    // store, with one warning that progress will not be kept. The store holds its file
    // exclusively while it lives (one copy of the game uses a folder): close a folder's store
    // before opening it again.
    static std::unique_ptr<PreferenceStore> OpenInFolder(const std::string& folder);

    ~SqlitePreferenceStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Syncs the file to disk (a checkpoint).
    void Flush() override;
    void WriteTogether(const std::function<void()>& writes) override;

    bool IsPersistent() const override { return !path_.empty(); }
    const std::string& Path() const override { return path_; }
    // Also true of the in-memory store OpenInFolder falls back on.
    bool SavesFailing() const override { return standIn_ || (Waits() && !together_); }

private:
    // Takes the open connection, whose table is in place, and prepares the statements kept for
    // its lifetime, so a read or write parses no SQL.
    SqlitePreferenceStore(sqlite3* db, std::string path);

    bool Waits() const { return !pending_.empty() || pendingDeleteAll_; }
    // An in-memory store in place of a file that cannot be used.
    static std::unique_ptr<PreferenceStore> StandInBecause(const std::string& reason, const std::string& path);

    // A value set: an integer, a text, or none for a deleted key.
    using Value = std::variant<std::monostate, int, std::string>;

    // Steps the select statement onto the key's row; false when the key is absent. The caller
    // resets the statement after reading, so no read transaction stays open.
    bool Find(std::string_view key) const;
    // The value set for the key that waits to be written; null when none waits. `absent`
    // tells a key that a waiting DeleteAll removes.
    const Value* Waiting(std::string_view key, bool& absent) const;
    // Writes the value, after those waiting, or keeps it waiting; tells the observer of a set.
    void Set(std::string_view key, Value value);
    // Steps the write of one value, in the transaction under way if there is one; false when
    // it failed.
    bool WriteOne(std::string_view key, const Value& value);
    // Writes everything waiting in one transaction; false, all still waiting, when it fails.
    bool WriteWaiting();
    void WritingFailed();
    // One warning per key, naming it and what it holds instead of `wanted`.
    void ReportWrongType(std::string_view key, const char* wanted) const;
    void Close();

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::map<std::string, Value, std::less<>> pending_;
    bool pendingDeleteAll_ = false;  // a DeleteAll waits to be written, before pending_
    bool failureTold_ = false;       // the warning that writing fails is given, and not yet undone
    bool standIn_ = false;           // in memory in place of a file that cannot be used
    bool together_ = false;          // inside WriteTogether: values set wait for its end
    std::vector<std::pair<std::string, std::string>> toldTogether_;  // the values set inside it, told Begun
    mutable std::set<std::string, std::less<>> reportedKeys_;
};

} // namespace engine
