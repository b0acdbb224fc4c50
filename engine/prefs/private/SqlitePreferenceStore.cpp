#include "engine/prefs/private/SqlitePreferenceStore.h"

#include "engine/platform/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";
// How long a write waits for another process (a second copy of the game) holding the file.
constexpr int kBusyMilliseconds = 1000;

// The value column has no declared type, so SQLite keeps each value as it was bound:
// an integer stays an integer and a text stays a text, which is how a read tells them apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";
// Name, declared type and primary-key flag of each column, as PRAGMA table_info lists them.
constexpr const char* kExpectedColumns = "key TEXT 1,value  0,";

// WAL with synchronous NORMAL: a commit is written to the journal file before the setter
// returns, so a killed process loses nothing (the kernel holds the data). Disk syncs happen only
// at checkpoints (Flush, close, or SQLite's automatic one every 1000 pages), so a write costs
// tens of microseconds where FULL, a sync per write, costs a quarter to several milliseconds.
// A power loss can lose the writes since the last checkpoint but never corrupts the file.
constexpr const char* kSettings = "PRAGMA synchronous = NORMAL";

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Runs a statement and collects its first column, one "value," per row.
int QueryColumn(sqlite3* db, const char* sql, std::string& column) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        column += text ? reinterpret_cast<const char*>(text) : "";
        column += ',';
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// SQLITE_OK when the file holds our table, or nothing at all (a new store). A file that
// holds other tables but not ours, or ours with other columns, is SQLITE_NOTADB: it is not
// a store of ours. A file SQLite cannot read answers that read error.
int CheckContents(sqlite3* db, std::string& problem) {
    std::string check, objects, columns;
    int code = QueryColumn(db, "PRAGMA quick_check", check);
    if (code != SQLITE_OK) return code;
    if (check != "ok,") {
        problem = "integrity check failed: " + check;
        return SQLITE_CORRUPT;
    }
    code = QueryColumn(db, "SELECT count(*) FROM sqlite_master", objects);
    if (code == SQLITE_OK && objects != "0,")
        code = QueryColumn(db,
                           "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('preferences')"
                           " WHERE (SELECT type FROM sqlite_master WHERE name = 'preferences') = 'table'",
                           columns);
    if (code != SQLITE_OK || objects == "0,") return code;
    if (columns.empty()) problem = "it has no table of preferences";
    else if (columns != kExpectedColumns) problem = "its table of preferences has other columns";
    return problem.empty() ? SQLITE_OK : SQLITE_NOTADB;
}

// Reads what the file holds through a read-only connection, so a file that is not ours is
// left exactly as it was found, journal included: a writing connection would replay the
// journal into it or delete the journal on close.
int CheckFile(const std::string& path, std::string& problem) {
    std::error_code error;
    if (!fs::exists(path, error)) return SQLITE_OK;
    if (!fs::is_regular_file(path, error)) {
        problem = "it is not a regular file";
        return SQLITE_NOTADB;
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        code = CheckContents(db, problem);
    }
    if (code != SQLITE_OK && problem.empty()) problem = ErrorOf(db);
    sqlite3_close(db);
    return code;
}

// Makes a checked file ready for writing: the WAL journal, the sync level and, in a new
// store, the table.
int Configure(sqlite3* db, std::string& problem) {
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    if (sqlite3_db_readonly(db, "main") == 1) {
        problem = "the file is read-only";
        return SQLITE_READONLY;
    }
    std::string mode;
    int code = QueryColumn(db, "PRAGMA journal_mode = WAL", mode);
    if (code == SQLITE_OK && mode != "wal,") {
        problem = "it cannot use a WAL journal";
        return SQLITE_CANTOPEN;
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db, kSettings, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    return code;
}

// Opens the file as a store ready for writing, or answers null with the SQLite result code
// and what went wrong.
sqlite3* OpenFile(const std::string& path, int& code, std::string& problem) {
    code = CheckFile(path, problem);
    if (code != SQLITE_OK) return nullptr;
    sqlite3* db = nullptr;
    code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = Configure(db, problem);
    if (code == SQLITE_OK) return db;
    if (problem.empty()) problem = ErrorOf(db);
    sqlite3_close(db);
    return nullptr;
}

// What a file in the store's place must be moved aside for: it is not a store SQLite can read,
// or not ours. Other failures (locked, read-only, out of space) leave the file alone.
bool IsBroken(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

constexpr const char* kFileAndJournals[] = {"", "-wal", "-shm"};

bool IsTaken(const std::string& name) {
    std::error_code error;
    for (const char* suffix : kFileAndJournals)
        if (fs::exists(fs::symlink_status(name + suffix, error))) return true;
    return false;
}

// Renames the file, with its journal files, to the first free <path>.broken-<N>, so nothing
// is overwritten and SQLite can still open the copy with its journal. Answers the new name,
// or "" with the reason.
std::string MoveAside(const std::string& path, std::string& problem) {
    std::string aside;
    for (int n = 1; aside.empty() || IsTaken(aside); ++n) aside = path + ".broken-" + std::to_string(n);
    for (const char* suffix : kFileAndJournals) {
        std::error_code error;
        if (*suffix && !fs::exists(fs::symlink_status(path + suffix, error))) continue;
        fs::rename(path + suffix, aside + suffix, error);
        if (error) {
            problem = "cannot rename it to '" + aside + suffix + "': " + error.message();
            return "";
        }
    }
    return aside;
}

bool MakeWritableFolder(const std::string& folder, std::string& problem) {
    if (folder.empty()) {
        problem = "is not given";
        return false;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) problem = "is not a folder";
    else if (error) problem = "cannot be created: " + error.message();
    else if (access(folder.c_str(), W_OK | X_OK) != 0) problem = std::string("cannot be written: ") + std::strerror(errno);
    return problem.empty();
}

std::unique_ptr<PreferenceStore> InMemoryBecause(const std::string& reason) {
    Log::Warning(reason + "; progress will not be kept this session");
    return SqlitePreferenceStore::InMemory();
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL, not "".
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Null when the statement cannot be prepared.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return statement;
}
} // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::InMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string error = ErrorOf(db);
        sqlite3_close(db);
        throw std::runtime_error("Preferences: cannot make an in-memory store: " + error);
    }
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(db, ""));
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::OpenInFolder(const std::string& folder) {
    std::string problem;
    if (!MakeWritableFolder(folder, problem)) return InMemoryBecause("Preferences folder '" + folder + "' " + problem);
    const std::string path = (fs::path(folder) / kFileName).string();
    std::error_code error;
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0)
        Log::Info("Preferences file '" + path + "' is empty; a fresh store starts in it");
    int code = SQLITE_OK;
    sqlite3* db = OpenFile(path, code, problem);
    if (!db && IsBroken(code)) {
        std::string moveProblem;
        const std::string aside = MoveAside(path, moveProblem);
        if (aside.empty())
            return InMemoryBecause("Preferences file '" + path + "' is not a readable store (" + problem + ") and " +
                                   moveProblem);
        Log::Warning("Preferences file '" + path + "' is not a readable store (" + problem + "); moved it to '" +
                     aside + "' and started a fresh one");
        problem.clear();
        db = OpenFile(path, code, problem);
    }
    if (!db) return InMemoryBecause("Preferences file '" + path + "' cannot be opened (" + problem + ")");
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(db, path));
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
    select_ = Prepare(db_, "SELECT value FROM preferences WHERE key = ?1");
    upsert_ = Prepare(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    remove_ = Prepare(db_, "DELETE FROM preferences WHERE key = ?1");
    removeAll_ = Prepare(db_, "DELETE FROM preferences");
    if (select_ && upsert_ && remove_ && removeAll_) return;
    const std::string error = ErrorOf(db_);
    Close();
    throw std::runtime_error("Preferences: cannot prepare the store's statements: " + error);
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt* statement : {select_, upsert_, remove_, removeAll_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    int value = defaultValue;
    if (Find(key) && sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(select_, 0);
        if (stored >= INT_MIN && stored <= INT_MAX) value = static_cast<int>(stored);
    }
    sqlite3_reset(select_);
    return value;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    BindKey(upsert_, key);
    sqlite3_bind_int(upsert_, 2, value);
    Upsert(key, Observed() ? std::to_string(value) : std::string());
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    if (Find(key) && sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_column_text(select_, 0);
        value.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    }
    sqlite3_reset(select_);
    return value;
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    BindKey(upsert_, key);
    sqlite3_bind_text(upsert_, 2, value.empty() ? "" : value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Upsert(key, value);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    const bool found = Find(key);
    sqlite3_reset(select_);
    return found;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    BindKey(remove_, key);
    Write(remove_, key);
}

void SqlitePreferenceStore::DeleteAll() { Write(removeAll_, "all keys"); }

void SqlitePreferenceStore::Flush() {
    // A checkpoint syncs the journal, copies it into the main file and syncs that too.
    if (IsPersistent() &&
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        Log::Error("Preferences: cannot flush '" + path_ + "': " + ErrorOf(db_));
}

bool SqlitePreferenceStore::Find(std::string_view key) const {
    BindKey(select_, key);
    const int code = sqlite3_step(select_);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("Preferences: a read failed (" + std::string(key) + ") in '" + path_ + "': " + ErrorOf(db_));
    return code == SQLITE_ROW;
}

void SqlitePreferenceStore::Upsert(std::string_view key, std::string_view shown) {
    Tell(key, shown, WriteStage::Begun);
    const bool written = Write(upsert_, key);
    Tell(key, shown, written ? WriteStage::Committed : WriteStage::Failed);
}

bool SqlitePreferenceStore::Write(sqlite3_stmt* statement, std::string_view what) {
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    if (!written) Log::Error("Preferences: a write failed (" + std::string(what) + ") in '" + path_ + "': " + ErrorOf(db_));
    sqlite3_reset(statement);
    return written;
}

// The desktop's stores are SQLite's.
std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() { return SqlitePreferenceStore::InMemory(); }

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInFolder(const std::string& folder) {
    return SqlitePreferenceStore::OpenInFolder(folder);
}

} // namespace engine
