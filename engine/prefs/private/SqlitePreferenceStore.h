#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The desktop's preference store: one SQLite file with a WAL journal. Every setter commits
// before it returns, so a crash or a kill of the process loses nothing a setter returned from;
// Flush also syncs the file to disk, so what was written before it survives a power loss too.
// An integer that does not fit in 32 bits (a tampered file) answers the default.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static std::unique_ptr<PreferenceStore> InMemory();
    // The store is <folder>/prefs.sqlite3; the folder is created if missing.
    // A file that is not a readable store of ours is renamed to prefs.sqlite3.broken-<N> (the
    // first free N, never overwritten) and a fresh store starts in its place. A folder that
    // cannot be written, or a file that cannot be opened for another reason (locked, read
    // only), gives an in-memory store. Each of these is one warning in the log. An empty file
    // (a store killed as it was being made) becomes a fresh store, with one info line.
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

    bool IsPersistent() const override { return !path_.empty(); }
    const std::string& Path() const override { return path_; }

private:
    // Takes the open connection, whose table is in place, and prepares the statements kept for
    // its lifetime, so a read or write parses no SQL.
    SqlitePreferenceStore(sqlite3* db, std::string path);

    // Steps the select statement onto the key's row; false when the key is absent. The caller
    // resets the statement after reading, so no read transaction stays open.
    bool Find(std::string_view key) const;
    // Steps the bound upsert of a key's value, shown to the observer as `shown`.
    void Upsert(std::string_view key, std::string_view shown);
    // Steps a bound write statement, logging a failure with what it was for (the key); false
    // when it failed.
    bool Write(sqlite3_stmt* statement, std::string_view what);
    void Close();

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
};

} // namespace engine
