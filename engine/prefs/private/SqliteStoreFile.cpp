#include "engine/prefs/private/SqliteStoreFile.h"
#include "engine/prefs/private/SqliteWritePoints.h"

#include "engine/platform/Log.h"
#include "engine/platform/ShownText.h"
#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {
namespace fs = std::filesystem;

// How long a connection waits for another one holding the file.
constexpr int kBusyMilliseconds = 1000;
// The opening flags of every connection: a link in the file's place is refused, not followed.
constexpr int kOpenFlags = SQLITE_OPEN_NOFOLLOW;
// The smallest store SQLite writes: one page of the smallest size.
constexpr long long kSmallestStore = 512;

// The value column has no declared type, so SQLite keeps each value as it was bound:
// an integer stays an integer and a text stays a text, which is how a read tells them apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";
// Name, declared type and primary-key flag of each column, as PRAGMA table_info lists them.
constexpr const char* kExpectedColumns = "key TEXT 1,value  0,";

// One copy of the game uses a store (the program locks its data folder), so the connection
// holds the file exclusively: the journal's index lives in the process's memory, with no
// -shm file to make or keep room for.
//
// WAL with synchronous NORMAL: a commit is written to the journal file before the setter
// returns, so a killed process loses nothing (the kernel holds the data); disk syncs happen
// only at checkpoints. A power loss can lose the writes since the last checkpoint but never
// corrupts the file. The journal is checkpointed every 8 pages written (a store of the game's
// few keys is 3 pages of 4 KB; a write is one page) and cut back to that size afterwards, so
// it stays within about 40 KB where SQLite's default lets it reach 4 MB: the game keeps saving
// with little room left on the disk. A checkpoint syncs twice, every few writes, which costs
// far less than a sync on every write would.
constexpr const char* kLockingMode = "PRAGMA locking_mode = EXCLUSIVE";
constexpr const char* kSettings =
    "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8; PRAGMA journal_size_limit = 32768";

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }
std::string Quoted(const std::string& path) { return "'" + ShownText::Of(path) + "'"; }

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

// Everything in the file but the game's one table and the index of its key, named by kind.
constexpr const char* kForeignObjects =
    "SELECT type || ' ' || quote(name) FROM sqlite_master"
    " WHERE name NOT IN ('preferences', 'sqlite_autoindex_preferences_1') ORDER BY type, name";

// SQLITE_OK when the file holds our table and nothing else, or nothing at all (a new store).
// A file that holds another table, a view, a trigger (which would run on every write) or an
// index, or our table with other columns, is SQLITE_NOTADB: it is not a store of ours. A file
// SQLite cannot read answers that read error.
int CheckContents(sqlite3* db, std::string& problem) {
    std::string check, objects, columns, foreign;
    int code = QueryColumn(db, "PRAGMA quick_check", check);
    if (code != SQLITE_OK) return code;
    if (check != "ok,") {
        problem = "integrity check failed: " + ShownText::Of(check);
        return SQLITE_CORRUPT;
    }
    code = QueryColumn(db, "SELECT count(*) FROM sqlite_master", objects);
    if (code == SQLITE_OK && objects != "0,")
        code = QueryColumn(db,
                           "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('preferences')"
                           " WHERE (SELECT type FROM sqlite_master WHERE name = 'preferences') = 'table'",
                           columns);
    if (code == SQLITE_OK && objects != "0,") code = QueryColumn(db, kForeignObjects, foreign);
    if (code != SQLITE_OK || objects == "0,") return code;
    if (columns.empty()) problem = "it has no table of preferences";
    else if (columns != kExpectedColumns) problem = "its table of preferences has other columns";
    else if (!foreign.empty())
        problem = "it holds more than the game's table: " + ShownText::Of(foreign.substr(0, foreign.size() - 1));
    return problem.empty() ? SQLITE_OK : SQLITE_NOTADB;
}

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool HoldsAJournal(const std::string& path) {
    for (const char* suffix : {"-wal", "-journal"}) {
        std::error_code error;
        if (IsRegularFile(path + suffix) && fs::file_size(path + suffix, error) > 0 && !error) return true;
    }
    return false;
}

// What is in the file's place, looked at without following a link: SQLITE_NOTADB with the
// problem when it cannot be a store of ours whatever it holds.
int CheckKind(const std::string& path, std::string& problem) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return SQLITE_OK;
    if (S_ISLNK(status.st_mode)) problem = "it is a link";
    else if (!S_ISREG(status.st_mode)) problem = "it is not a regular file";
    // A short file is a store only when a journal holds the rest (a store killed before its
    // first checkpoint, or in its first commit); SQLite would take it for an empty store and
    // write over it.
    else if (status.st_size > 0 && status.st_size < kSmallestStore && !HoldsAJournal(path))
        problem = "it is too short to be a store (" + std::to_string(status.st_size) + " bytes)";
    return problem.empty() ? SQLITE_OK : SQLITE_NOTADB;
}

// Reads what the file holds through a connection that changes nothing of it: it runs no
// statement that writes, holds the file exclusively before its first read (a WAL journal's
// index then lives in the process's memory, so no -shm file is made: none to find room for on
// a full disk, none left behind), and on close neither copies the WAL journal into the file
// nor deletes it. A file that is not ours is moved aside as it was found, journal included.
// The connection may write all the same, as SQLite's recovery: a hot rollback journal (a
// commit cut short before the store had its WAL journal, as a kill in the first start leaves
// it) is rolled back at the first read, giving the file back as it was before that commit; a
// read-only connection could not, and would answer that it cannot write.
int CheckFile(const std::string& path, std::string& problem) {
    int code = CheckKind(path, problem);
    if (code != SQLITE_OK || !IsRegularFile(path)) return code;
    sqlite3* db = nullptr;
    code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | kOpenFlags, nullptr);
    if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
        problem = "the file is read-only";
        code = SQLITE_READONLY;
    }
    int keepWal = 1;
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyMilliseconds);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepWal);
        code = sqlite3_exec(db, kLockingMode, nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) code = CheckContents(db, problem);
    if (code != SQLITE_OK && problem.empty()) problem = ErrorOf(db);
    sqlite3_close(db);
    return code;
}

// Makes a checked file ready for writing: exclusive locking, the WAL journal, the sync and
// journal settings and, in a new store, the table.
int Configure(sqlite3* db, std::string& problem) {
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    if (sqlite3_db_readonly(db, "main") == 1) {
        problem = "the file is read-only";
        return SQLITE_READONLY;
    }
    std::string mode;
    int code = sqlite3_exec(db, kLockingMode, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = QueryColumn(db, "PRAGMA journal_mode = WAL", mode);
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
    code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOpenFlags, nullptr);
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

// The journals SQLite keeps beside a store: the WAL and its index, and the rollback journal
// of a commit before the WAL was set up.
constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};
constexpr const char* kFileAndJournals[] = {"", "-wal", "-shm", "-journal"};

bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool IsTaken(const std::string& name) {
    for (const char* suffix : kFileAndJournals)
        if (Exists(name + suffix)) return true;
    return false;
}

// Renames the file, with its journal files, to the first free <path>.broken-<N>, so nothing
// is overwritten and SQLite can still open the copy with its journal. A link is renamed
// itself. Answers the new name, or "" with the reason.
std::string MoveAside(const std::string& path, std::string& problem) {
    std::string aside;
    for (int n = 1; aside.empty() || IsTaken(aside); ++n) aside = path + ".broken-" + std::to_string(n);
    for (const char* suffix : kFileAndJournals) {
        if (*suffix && !Exists(path + suffix)) continue;
        std::error_code error;
        fs::rename(path + suffix, aside + suffix, error);
        if (error) {
            problem = "cannot rename it to " + Quoted(aside + suffix) + ": " + error.message();
            return "";
        }
    }
    return aside;
}

bool MakeWritableFolder(const std::string& folder, std::string& problem) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) problem = "is not a folder";
    else if (error) problem = "cannot be created: " + error.message();
    else if (access(folder.c_str(), W_OK | X_OK) != 0) problem = std::string("cannot be written: ") + std::strerror(errno);
    return problem.empty();
}

// SQLite takes a file's full path, with the longest suffix it gives its journals ("-journal",
// used before the WAL is in place), up to the limit of its file layer (512 bytes on Unix); a
// longer one cannot be opened at all.
bool PathFits(const std::string& path, std::string& problem) {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    std::error_code error;
    const std::size_t longest = fs::absolute(path, error).string().size() + std::strlen("-journal");
    if (!vfs || longest <= static_cast<std::size_t>(vfs->mxPathname)) return true;
    problem = "is too long a path for the store: its journal's full path would be " + std::to_string(longest) +
              " bytes, and at most " + std::to_string(vfs->mxPathname) + " fit";
    return false;
}

// A journal the store cannot use: the store would open and read, and every write would fail.
bool JournalsUsable(const std::string& path, std::string& problem) {
    for (const char* suffix : kJournals) {
        if (!Exists(path + suffix) || IsRegularFile(path + suffix)) continue;
        problem = "Preferences journal " + Quoted(path + suffix) + " is not a regular file, so the store cannot be written";
        return false;
    }
    return true;
}

SqliteStoreFile::Opened NotOpened(const std::string& path, const std::string& reason) { return {nullptr, path, reason}; }
} // namespace

SqliteStoreFile::Opened SqliteStoreFile::InFolder(const std::string& folder) {
    SqliteWritePoints::InstallFromEnvironment();
    std::string problem;
    const std::string path = (fs::path(folder) / kFileName).string();
    if (folder.empty()) return NotOpened(path, "Preferences folder '' is not given");
    if (!MakeWritableFolder(folder, problem) || !PathFits(path, problem))
        return NotOpened(path, "Preferences folder " + Quoted(folder) + " " + problem);
    if (!JournalsUsable(path, problem)) return NotOpened(path, problem);
    std::error_code error;
    if (IsRegularFile(path) && fs::file_size(path, error) == 0 && !error)
        Log::Info("Preferences file " + Quoted(path) + " is empty; a fresh store starts in it");
    int code = SQLITE_OK;
    sqlite3* db = OpenFile(path, code, problem);
    if (!db && IsBroken(code)) {
        std::string moveProblem;
        const std::string aside = MoveAside(path, moveProblem);
        if (aside.empty())
            return NotOpened(path, "Preferences file " + Quoted(path) + " is not a readable store (" + problem +
                                             ") and " + moveProblem);
        Log::Warning("Preferences file " + Quoted(path) + " is not a readable store (" + problem + "); moved it to " +
                     Quoted(aside) + " and started a fresh one");
        problem.clear();
        db = OpenFile(path, code, problem);
    }
    if (!db) return NotOpened(path, "Preferences file " + Quoted(path) + " cannot be opened (" + problem + ")");
    return {db, path, ""};
}

namespace {

int CopyRows(sqlite3* db, PreferenceStore& into) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &rows, nullptr) != SQLITE_OK) return -1;
    int copied = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        if (!key) continue;
        if (sqlite3_column_type(rows, 1) == SQLITE_INTEGER) {
            into.SetInt(key, static_cast<int>(sqlite3_column_int64(rows, 1)));
        } else {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            into.SetString(key, text ? text : "");
        }
        ++copied;
    }
    sqlite3_finalize(rows);
    return copied;
}

// A path as a file address: every byte but the unreserved ones and '/' percent-encoded, so
// that a '?', '#' or '%' in a folder's name stays part of the path.
std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

int CopyThrough(const std::string& address, int flags, PreferenceStore& into) {
    sqlite3* db = nullptr;
    int copied = -1;
    if (sqlite3_open_v2(address.c_str(), &db, SQLITE_OPEN_READONLY | kOpenFlags | flags, nullptr) == SQLITE_OK)
        copied = CopyRows(db, into);
    sqlite3_close(db);
    return copied;
}

} // namespace

int SqliteStoreFile::CopyReadable(const std::string& path, PreferenceStore& into) {
    std::string problem;
    if (!IsRegularFile(path) || !JournalsUsable(path, problem)) return 0;
    const int copied = CopyThrough(path, 0, into);
    if (copied >= 0) return copied;
    // A read-only connection to a store with a WAL journal needs its index beside it; in a
    // folder that cannot take one the file is read as it stands.
    return std::max(CopyThrough("file:" + UriPath(fs::absolute(path).string()) + "?immutable=1", SQLITE_OPEN_URI, into), 0);
}

} // namespace engine
