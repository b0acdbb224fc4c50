#pragma once
#include <string>

struct sqlite3;

namespace engine {

class PreferenceStore;

// Opens the SQLite file of a file store in its folder, ready for writing, or says why it
// cannot. The file is <folder>/prefs.sqlite3; the folder is created if missing.
//
// Nothing is followed out of the folder and nothing is written into a file the store did not
// make: a link in the file's place (dangling or not), something other than a regular file, a
// file too short to be a store that is not empty, and a file that is not a readable store of
// ours are renamed to prefs.sqlite3.broken-<N> (the first free N, never overwritten; a link
// is renamed, not its target) and a fresh store starts in its place, its journals (WAL, index,
// rollback journal) moved along. An empty file (a store killed as it was being made) becomes a
// fresh store, with one info line. A hot rollback journal (a first start killed in a commit
// before the WAL was set up) is rolled back before the file is judged; a read-only file is
// told as read-only, not broken. Opening makes no file beside the store but its WAL journal.
class SqliteStoreFile {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    struct Opened {
        sqlite3* db = nullptr;  // null: the store must live in memory, for `problem`
        std::string path;
        std::string problem;    // the whole warning line when db is null
    };
    static Opened InFolder(const std::string& folder);
    // Copies the rows of a store file that could not be opened for writing (a read-only file
    // or folder) into `into`, so that the session plays on the player's progress. The file is
    // read through a read-only connection, or where that cannot be had as it stands on disk
    // (its last checkpoint). Nothing is read through a journal that is not a regular file.
    // Answers how many values were copied.
    static int CopyReadable(const std::string& path, PreferenceStore& into);
};

} // namespace engine
