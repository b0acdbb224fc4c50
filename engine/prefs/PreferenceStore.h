#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's saved settings and progress: 32-bit integers and texts by key.
//
// A file store keeps them in one SQLite file with a WAL journal. Every setter commits before
// it returns, so a crash or a kill of the process loses nothing a setter returned from; Flush
// also syncs the file to disk, so what was written before it survives a power loss too.
// Reading an absent key, a key that holds the other type, or an integer that does not fit
// in 32 bits (a tampered file) answers the default. A failed write is logged as an error.
class PreferenceStore {
public:
    static std::unique_ptr<PreferenceStore> InMemory();
    // The store is <folder>/prefs.sqlite3; the folder is created if missing.
    // A file that is not a readable store of ours is renamed to prefs.sqlite3.broken-<N> (the
    // first free N, never overwritten) and a fresh store starts in its place. A folder that
    // cannot be written, or a file that cannot be opened for another reason (locked, read
    // only), gives an in-memory store. Each of these is one warning in the log. An empty file
    // (a store killed as it was being made) becomes a fresh store, with one info line.
    static std::unique_ptr<PreferenceStore> OpenInFolder(const std::string& folder);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Syncs the file to disk (a checkpoint): milliseconds, so call it at a pause in play,
    // such as the end of a stage, not on every write.
    void Flush();

    // Told of every value set, before its write and once the write has committed or failed,
    // so a test that kills the program knows which values the file must hold. None at first.
    enum class WriteStage { Begun, Committed, Failed };
    using WriteObserver = std::function<void(std::string_view key, std::string_view value, WriteStage stage)>;
    void ObserveWrites(WriteObserver observer) { observer_ = std::move(observer); }

    bool IsPersistent() const { return !path_.empty(); }
    // The store's file; empty when the store is in memory.
    const std::string& Path() const { return path_; }

private:
    // Takes the open connection, whose table is in place, and prepares the statements kept for
    // its lifetime, so a read or write parses no SQL.
    PreferenceStore(sqlite3* db, std::string path);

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
    WriteObserver observer_;
};

} // namespace engine
