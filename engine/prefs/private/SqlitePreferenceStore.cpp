/*
 * Keeps preferences as rows of one SQLite table, through four statements prepared once per
 * connection. A read looks first in pending_, then heeds a waiting DeleteAll, and only then steps
 * the select. Setters and key deletes go through Set, which writes one row at once when nothing
 * waits; otherwise the value joins pending_ and WriteWaiting commits the whole batch. Failed
 * writes and WriteTogether share that batch, so an older waiting value cannot land on top of a
 * newer one.
 */
#include "engine/prefs/private/SqlitePreferenceStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/ShownText.h"
#include "engine/prefs/private/SqliteStoreFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Run here only for an in-memory store. A file comes from SqliteStoreFile with its table in place,
// which the constructor needs: a statement naming a missing table cannot be prepared.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";
// How much of a wrong-typed value a warning quotes.
constexpr std::size_t kShownValue = 40;

// sqlite3_open leaves a null connection when it cannot allocate one.
std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive until
// the statement has been stepped; Find and WriteOne both bind and step within one call.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL, not "".
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
void BindKey(sqlite3_stmt* statement, std::string_view key) { BindText(statement, 1, key); }

// Null when the statement cannot be prepared.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return statement;
}

// A whole decimal number of 32 bits, a minus sign allowed, nothing else.
bool WholeNumber(std::string_view text, int& number) {
    const std::string_view digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    // Ten digits are enough for 2147483647 and too few to overflow strtoll; 4294967296 passes here
    // and fails the range check below. A refusal leaves `number` untouched, which is how the
    // callers keep their default.
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    if (value < INT_MIN || value > INT_MAX) return false;
    number = static_cast<int>(value);
    return true;
}

std::string TextOf(sqlite3_stmt* statement) {
    // The text is fetched before its size: fetching may convert the value, as with a real number,
    // and the size must be that of the converted text.
    const unsigned char* text = sqlite3_column_text(statement, 0);
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))};
}

// What a stored value is, as a warning about its type says it.
std::string Described(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_INTEGER: return "the integer " + std::to_string(sqlite3_column_int64(statement, 0));
    case SQLITE_FLOAT: return "the real number " + ShownText::Of(TextOf(statement));
    case SQLITE_TEXT: return "the text \"" + ShownText::Of(TextOf(statement), kShownValue) + "\"";
    case SQLITE_BLOB: return "a blob of " + std::to_string(sqlite3_column_bytes(statement, 0)) + " bytes";
    default: return "null";
    }
}

// A value as the observer is told it.
std::string Shown(const std::variant<std::monostate, int, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    return "";
}
} // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::InMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. A failed open
        // can still leave a connection that has to be closed.
        const std::string error = ErrorOf(db);
        sqlite3_close(db);
        throw std::runtime_error("Preferences: cannot make an in-memory store: " + error);
    }
    return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(db, ""));
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::OpenInFolder(const std::string& folder) {
    SqliteStoreFile::Opened file = SqliteStoreFile::InFolder(folder);
    if (file.db) return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(file.db, file.path));
    return StandInBecause(file.problem, file.path);
}

// The session plays on what the file holds where it can still be read (a read-only file or
// folder), and says so in its one line.
std::unique_ptr<PreferenceStore> SqlitePreferenceStore::StandInBecause(const std::string& reason, const std::string& path) {
    std::unique_ptr<PreferenceStore> store = InMemory();
    const int copied = SqliteStoreFile::CopyReadable(path, *store);
    const std::string played = copied > 0 ? " (its " + std::to_string(copied) + " stored values are played on)" : "";
    Log::Warning(reason + "; progress will not be kept this session" + played);
    // The cast relies on InMemory making this very class. The flag is not cleared again, so
    // SavesFailing stays true for the life of this store.
    static_cast<SqlitePreferenceStore&>(*store).standIn_ = true;
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
    select_ = Prepare(db_, "SELECT value FROM preferences WHERE key = ?1");
    upsert_ = Prepare(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    remove_ = Prepare(db_, "DELETE FROM preferences WHERE key = ?1");
    removeAll_ = Prepare(db_, "DELETE FROM preferences");
    if (select_ && upsert_ && remove_ && removeAll_) return;
    const std::string error = ErrorOf(db_);
    // A constructor that throws gets no destructor call, so the connection and whatever statements
    // were prepared are released here.
    Close();
    throw std::runtime_error("Preferences: cannot prepare the store's statements: " + error);
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

void SqlitePreferenceStore::Close() {
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    // Finalizing a null one does nothing, which covers a constructor that failed halfway.
    for (sqlite3_stmt* statement : {select_, upsert_, remove_, removeAll_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    bool absent = false;
    // A waiting value is newer than the row, so it decides alone. A deleted key's entry holds
    // neither kind and answers the default, as does a waiting text that is no whole number.
    if (const Value* waiting = Waiting(key, absent)) {
        int number = defaultValue;
        if (const int* value = std::get_if<int>(waiting)) return *value;
        if (const std::string* text = std::get_if<std::string>(waiting)) WholeNumber(*text, number);
        return number;
    }
    int value = defaultValue;
    if (!absent && Find(key)) {
        const sqlite3_int64 stored = sqlite3_column_int64(select_, 0);
        const int type = sqlite3_column_type(select_, 0);
        // A stored 2147483648 is an integer but too large, so it is reported and the default
        // stands; the text "12" reads as 12, and the text "12a" is reported.
        if (type == SQLITE_INTEGER && stored >= INT_MIN && stored <= INT_MAX) value = static_cast<int>(stored);
        else if (type != SQLITE_TEXT || !WholeNumber(TextOf(select_), value)) ReportWrongType(key, "a whole number of 32 bits");
    }
    // Comes after the warning too, since ReportWrongType still reads the row's column.
    sqlite3_reset(select_);
    return value;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    bool absent = false;
    if (const Value* waiting = Waiting(key, absent)) {
        // An integer is not turned into text: 12 set by SetInt answers the default here, while the
        // text "12" reads as 12 in GetInt.
        const std::string* text = std::get_if<std::string>(waiting);
        return text ? *text : std::string(defaultValue);
    }
    std::string value(defaultValue);
    if (!absent && Find(key)) {
        if (sqlite3_column_type(select_, 0) == SQLITE_TEXT) value = TextOf(select_);
        else ReportWrongType(key, "a text");
    }
    sqlite3_reset(select_);
    return value;
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    bool absent = false;
    // The entry is asked before `absent`, so a key set after a waiting DeleteAll exists, and one
    // with a waiting delete does not, whatever the table still holds.
    if (const Value* waiting = Waiting(key, absent)) return !std::holds_alternative<std::monostate>(*waiting);
    const bool found = !absent && Find(key);
    sqlite3_reset(select_);
    return found;
}

// A delete is a write of no value, so it waits and is retried as a set is; the observer is not
// told of it.
void SqlitePreferenceStore::DeleteKey(std::string_view key) { Set(key, std::monostate{}); }

void SqlitePreferenceStore::DeleteAll() {
    // Values waiting from before would be deleted anyway. Those set from now on join the emptied
    // map and are written after the deletion.
    pending_.clear();
    pendingDeleteAll_ = true;
    reportedKeys_.clear();
    if (!together_) WriteWaiting();
}

// What waited before is put back when `writes` throws, so none of its values is kept.
void SqlitePreferenceStore::WriteTogether(const std::function<void()>& writes) {
    if (together_) return writes();
    // Copied rather than moved out, because reads inside must still see what waited before.
    const auto waitingBefore = pending_;
    const bool deleteAllBefore = pendingDeleteAll_;
    together_ = true;
    try {
        writes();
    } catch (...) {
        together_ = false;
        pending_ = waitingBefore;
        pendingDeleteAll_ = deleteAllBefore;
        for (const auto& [key, shown] : std::exchange(toldTogether_, {})) Tell(key, shown, WriteStage::Failed);
        throw;
    }
    together_ = false;
    const auto told = std::exchange(toldTogether_, {});
    // No transaction is opened when nothing waits. On success WriteWaiting has already told
    // Committed; on failure the values stay in pending_ and are only reported here.
    if (Waits() && !WriteWaiting())
        for (const auto& [key, shown] : told) Tell(key, shown, WriteStage::Failed);
}

// Inside WriteTogether the values set wait for its end: a Flush there syncs what came before.
void SqlitePreferenceStore::Flush() {
    // What waits is written first so that the checkpoint covers it. If that fails, WriteWaiting
    // has seen to the warning and the checkpoint is skipped.
    if (Waits() && !together_ && !WriteWaiting()) return;
    // A checkpoint syncs the journal, copies it into the main file and syncs that too.
    if (IsPersistent() &&
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        Log::Error("Preferences: cannot flush '" + ShownText::Of(path_) + "': " + ErrorOf(db_));
}

bool SqlitePreferenceStore::Find(std::string_view key) const {
    // SQLite refuses to bind to a statement in mid-step, so this relies on the previous reader
    // having reset it. A read that fails is logged and then counts as an absent key.
    BindKey(select_, key);
    const int code = sqlite3_step(select_);
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("Preferences: a read failed (" + ShownText::Of(key) + ") in '" + ShownText::Of(path_) + "': " + ErrorOf(db_));
    return code == SQLITE_ROW;
}

const SqlitePreferenceStore::Value* SqlitePreferenceStore::Waiting(std::string_view key, bool& absent) const {
    // Set even when an entry is found, so callers must look at the returned value first. After a
    // waiting DeleteAll and then a waiting SetInt of "a" to 5, "a" answers 5 and "b" answers null
    // with `absent` true. The pointer leads into pending_ and lasts only while that entry does.
    absent = pendingDeleteAll_;
    if (pending_.empty()) return nullptr;
    const auto found = pending_.find(key);
    return found == pending_.end() ? nullptr : &found->second;
}

void SqlitePreferenceStore::Set(std::string_view key, Value value) {
    const bool told = Observed() && !std::holds_alternative<std::monostate>(value);
    // Made now because the value may be moved into pending_ below.
    const std::string shown = told ? Shown(value) : std::string();
    if (told) Tell(key, shown, WriteStage::Begun);
    // The key has a new value, so a wrong type found later deserves a fresh warning.
    if (!reportedKeys_.empty()) reportedKeys_.erase(std::string(key));
    if (together_) {
        pending_[std::string(key)] = std::move(value);
        if (told) toldTogether_.emplace_back(key, shown);
        return;
    }
    if (Waits()) {
        // Replaces an older waiting value of the same key: with 5 waiting and 7 set now, only 7 is
        // written.
        pending_[std::string(key)] = std::move(value);
        // Written with the others, which tells the observer of each; a failure tells of this one.
        if (!WriteWaiting() && told) Tell(key, shown, WriteStage::Failed);
        return;
    }
    // No transaction is open here, so the statement commits by itself and success means the value
    // is kept.
    const bool written = WriteOne(key, value);
    if (!written) {
        pending_[std::string(key)] = std::move(value);
        WritingFailed();
    }
    if (told) Tell(key, shown, written ? WriteStage::Committed : WriteStage::Failed);
}

bool SqlitePreferenceStore::WriteOne(std::string_view key, const Value& value) {
    // The delete has only the key to bind; the upsert takes the value as its second parameter,
    // bound by its own kind so that a read can tell integer from text.
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? remove_ : upsert_;
    BindKey(statement, key);
    if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) BindText(statement, 2, *text);
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    // Needed after a failure too: the statement cannot be bound again until it is reset.
    sqlite3_reset(statement);
    return written;
}

bool SqlitePreferenceStore::WriteWaiting() {
    // IMMEDIATE takes the write lock at once, so a locked database fails here and not partway
    // through the batch.
    bool written = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written && pendingDeleteAll_) {
        // Must precede the loop, or it would delete the values just written.
        written = sqlite3_step(removeAll_) == SQLITE_DONE;
        sqlite3_reset(removeAll_);
    }
    for (auto entry = pending_.begin(); written && entry != pending_.end(); ++entry) written = WriteOne(entry->first, entry->second);
    written = written && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) {
        // Some errors, such as a full disk, can make SQLite roll back by itself, and a failed
        // BEGIN opens nothing; autocommit is off only while a transaction is still open.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        WritingFailed();
        return false;
    }
    for (const auto& [key, value] : pending_)
        if (!std::holds_alternative<std::monostate>(value)) Tell(key, Shown(value), WriteStage::Committed);
    // Emptied only after the commit, so any failure above leaves the whole batch for the next try.
    pending_.clear();
    pendingDeleteAll_ = false;
    if (failureTold_) Log::Info("Preferences: writing to '" + ShownText::Of(path_) + "' works again; every value set meanwhile is saved");
    failureTold_ = false;
    return true;
}

void SqlitePreferenceStore::WritingFailed() {
    // One warning per outage, however many writes fail in it; WriteWaiting clears the flag once a
    // batch is committed.
    if (failureTold_) return;
    failureTold_ = true;
    Log::Warning("Preferences: cannot write to '" + ShownText::Of(path_) + "' (" + ErrorOf(db_) +
                 "); progress is not being saved until writing works again");
}

void SqlitePreferenceStore::ReportWrongType(std::string_view key, const char* wanted) const {
    // The insert answers false for a key already reported, which silences a read repeated every
    // frame. Set and DeleteAll take keys out again.
    if (!reportedKeys_.insert(std::string(key)).second) return;
    Log::Warning("Preferences: the stored value of '" + ShownText::Of(key) + "' is " + Described(select_) + ", not " + wanted +
                 "; it reads as the default");
}

// The desktop's stores are SQLite's.
std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() { return SqlitePreferenceStore::InMemory(); }

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInFolder(const std::string& folder) {
    return SqlitePreferenceStore::OpenInFolder(folder);
}

std::string PreferenceStore::FileInFolder(const std::string& folder) {
    // Only joins the names; the folder and the file need not exist.
    return (std::filesystem::path(folder) / SqliteStoreFile::kFileName).string();
}

} // namespace engine
