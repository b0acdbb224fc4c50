/*
 * Puts real files, folders and journals in the way of PreferenceStore::OpenInFolder and checks
 * which of three ways it takes: use what is there, move it aside and start fresh, or play in
 * memory. The tests damage the folder with plain file calls or a separate SQLite connection, then
 * open the store and judge it by its answers, the files left behind and the warnings logged. The
 * log is shared by the whole process, so it has to be cleared before each opening whose warnings
 * are counted. Two tests fork, because being killed or giving up root would end or spoil the test
 * process itself.
 */
#include "engine/platform/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
namespace {
namespace fs = std::filesystem;
using test::PreferenceStoreTestFolder;

// The members are public because the case lambdas reach them through a PreferenceStoreRecovery
// reference; from the class TEST_F derives, protected members could not be reached that way.
class PreferenceStoreRecovery : public ::testing::Test {
public:
    void SetUp() override { Log::Clear(); }

    // Counts since the last Log::Clear, whoever logged the line; each comparison adds 0 or 1.
    static int Warnings() {
        int count = 0;
        for (const auto& line : Log::Lines()) count += line.level == Log::Level::Warning;
        return count;
    }
    // Works on the store's file behind the store's back, so no PreferenceStore should be open on
    // it. sqlite3_open makes the file if it is missing, which is how the cases with only foreign
    // objects get theirs.
    void Sql(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.StoreFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // A store of ours that holds many keys, so its table spans several pages.
    void WriteFullStore() const {
        // The store closes when this function returns, so callers may cut or alter the file
        // straight after.
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        // The values alone come to 500 x 100 = 50,000 bytes. key1 is among the keys, which is what
        // lets ExpectMovedAside tell a fresh store from this one.
        for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    // The store opened in place of a broken file: fresh, persistent, on the same path, with
    // the old file kept beside it and one warning naming both.
    void ExpectMovedAside(const std::string& aside) const {
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("after", 1);
        EXPECT_EQ(store->GetInt("after"), 1);
        EXPECT_TRUE(fs::exists(aside));
        // Fatal, since the next line takes the last log line and needs there to be one.
        ASSERT_EQ(Warnings(), 1);
        const std::string& warning = Log::Lines().back().text;
        // The quotes are part of the search: without the closing one, the store's path would also
        // be found as the start of the aside path, and a warning naming only the latter would
        // pass.
        EXPECT_NE(warning.find("'" + folder.StoreFile() + "'"), std::string::npos) << warning;
        EXPECT_NE(warning.find("'" + aside + "'"), std::string::npos) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos);
    }

    PreferenceStoreTestFolder folder;
};

TEST_F(PreferenceStoreRecovery, MovesAsideAFileThatIsNotAReadableStoreOfOurs) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and are handed the fixture
        // instead.
        void (*make)(const PreferenceStoreRecovery&);
    };
    // The first three files cannot be read as a whole database; the rest are sound SQLite files
    // whose schema is not exactly our one table. The short header is 15 bytes, one less than the
    // 16 that SQLite's opening string takes with its closing zero.
    const Case cases[] = {
        {"random bytes", [](const PreferenceStoreRecovery& t) {
             PreferenceStoreTestFolder::Write(t.folder.StoreFile(), std::string(5000, '\x5a'));
         }},
        {"short header", [](const PreferenceStoreRecovery& t) {
             PreferenceStoreTestFolder::Write(t.folder.StoreFile(), "SQLite format 3");
         }},
        {"truncated store", [](const PreferenceStoreRecovery& t) {
             t.WriteFullStore();
             fs::resize_file(t.folder.StoreFile(), fs::file_size(t.folder.StoreFile()) / 2);
         }},
        {"foreign table only", [](const PreferenceStoreRecovery& t) { t.Sql("CREATE TABLE scores (name, points)"); }},
        {"our table with other columns",
         [](const PreferenceStoreRecovery& t) { t.Sql("CREATE TABLE preferences (key TEXT PRIMARY KEY, data)"); }},
        {"our table with a typed value",
         [](const PreferenceStoreRecovery& t) { t.Sql("CREATE TABLE preferences (key TEXT PRIMARY KEY, value INTEGER)"); }},
        {"a view in our table's place",
         [](const PreferenceStoreRecovery& t) { t.Sql("CREATE VIEW preferences AS SELECT 'k' AS key, 1 AS value"); }},
        // Anything beside our table is foreign too: a trigger would run on every write.
        {"a trigger beside our table", [](const PreferenceStoreRecovery& t) {
             t.WriteFullStore();
             t.Sql("CREATE TRIGGER spy AFTER INSERT ON preferences BEGIN DELETE FROM preferences; END");
         }},
        {"another table beside ours", [](const PreferenceStoreRecovery& t) {
             t.WriteFullStore();
             t.Sql("CREATE TABLE notes (text); INSERT INTO notes VALUES ('mine')");
         }},
        {"a view beside our table", [](const PreferenceStoreRecovery& t) {
             t.WriteFullStore();
             t.Sql("CREATE VIEW keys AS SELECT key FROM preferences");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        // Emptying the folder frees the number 1 again; otherwise the second case would be moved
        // to .broken-2 and miss the expected name.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        const std::string aside = folder.StoreFile() + ".broken-1";
        c.make(*this);
        // Taken after the damage and before the opening, so the comparison below shows that the
        // move changed nothing, not even in a file SQLite could have written to.
        const std::string bytes = PreferenceStoreTestFolder::Read(folder.StoreFile());
        ExpectMovedAside(aside);
        // Compared outside EXPECT_EQ so that a failure does not print two whole files.
        EXPECT_TRUE(PreferenceStoreTestFolder::Read(aside) == bytes) << "the moved file differs";
    }
}

TEST_F(PreferenceStoreRecovery, MovesAsideAFolderInTheFilesPlace) {
    // The store's path itself becomes a folder, and one that is not empty, so it can neither be
    // opened as a file nor removed by a simple delete; its contents have to travel with it.
    fs::create_directories(folder.StoreFile() + "/inside");
    ExpectMovedAside(folder.StoreFile() + ".broken-1");
    EXPECT_TRUE(fs::is_directory(folder.StoreFile() + ".broken-1/inside"));
}

TEST_F(PreferenceStoreRecovery, TakesTheFirstFreeNumberAndMovesTheJournalAlong) {
    const std::string first = folder.StoreFile() + ".broken-1";
    PreferenceStoreTestFolder::Write(first, "kept");
    // Number 2 is taken by a journal alone. Were only the main name looked at, the broken file
    // would go to .broken-2 and its own journal would land on this one.
    PreferenceStoreTestFolder::Write(folder.StoreFile() + ".broken-2-wal", "kept too");
    PreferenceStoreTestFolder::Write(folder.StoreFile(), std::string(4096, '\x01'));
    // SQLite pairs a journal with a database by name, so one left here would be taken for the
    // fresh store's.
    PreferenceStoreTestFolder::Write(folder.StoreFile() + "-wal", "old journal");

    ExpectMovedAside(folder.StoreFile() + ".broken-3");
    EXPECT_EQ(PreferenceStoreTestFolder::Read(first), "kept");
    EXPECT_EQ(PreferenceStoreTestFolder::Read(folder.StoreFile() + ".broken-2-wal"), "kept too");
    EXPECT_EQ(PreferenceStoreTestFolder::Read(folder.StoreFile() + ".broken-3-wal"), "old journal");
}

TEST_F(PreferenceStoreRecovery, UsesAZeroLengthFileAsAnEmptyStore) {
    // SQLite itself treats a file of no bytes as an empty database, so there is nothing to rescue
    // and nothing to warn about.
    PreferenceStoreTestFolder::Write(folder.StoreFile(), "");
    {
        // The inner block closes this store, so the last check reads the value from the file
        // through a second opening.
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        store->SetInt("a", 1);
        EXPECT_TRUE(store->IsPersistent());
    }
    EXPECT_EQ(Warnings(), 0);
    EXPECT_FALSE(fs::exists(folder.StoreFile() + ".broken-1"));
    EXPECT_EQ(PreferenceStore::OpenInFolder(folder.Path())->GetInt("a"), 1);
}

TEST_F(PreferenceStoreRecovery, SaysWhatForeignObjectAStoreHolds) {
    WriteFullStore();
    Sql("CREATE TRIGGER spy AFTER INSERT ON preferences BEGIN DELETE FROM preferences; END");
    ExpectMovedAside(folder.StoreFile() + ".broken-1");
    // The kind and the name of the object both appear, so a reader of the log can tell what made
    // the store foreign.
    EXPECT_TRUE(Log::Contains("it holds more than the game's table: trigger 'spy'", Log::Level::Warning));
}

TEST_F(PreferenceStoreRecovery, CreatesAMissingFolderWithItsParents) {
    // Neither a, b nor c exists yet.
    const std::string nested = folder / "a/b/c";
    const auto store = PreferenceStore::OpenInFolder(nested);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Path(), nested + "/prefs.sqlite3");
    EXPECT_TRUE(fs::is_regular_file(nested + "/prefs.sqlite3"));
}

// Works as root too: no permission makes a path below a regular file writable.
TEST_F(PreferenceStoreRecovery, RunsInMemoryWhenTheFolderCannotBeMade) {
    const std::string file = folder / "plain-file";
    PreferenceStoreTestFolder::Write(file, "x");
    // Three ways to have no folder: a path below a regular file, the file itself, and an empty
    // path, which the warning still quotes as ''.
    for (const std::string& place : {file + "/prefs", file, std::string()}) {
        SCOPED_TRACE(place);
        Log::Clear();
        const auto store = PreferenceStore::OpenInFolder(place);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(store->Path(), "");
        store->SetInt("a", 1);
        EXPECT_EQ(store->GetInt("a"), 1);
        ASSERT_EQ(Warnings(), 1);
        EXPECT_TRUE(Log::Contains("progress will not be kept", Log::Level::Warning));
        EXPECT_TRUE(Log::Contains("'" + place + "'", Log::Level::Warning));
    }
    // The file in the way is no broken store, so it must be neither moved nor changed.
    EXPECT_EQ(PreferenceStoreTestFolder::Read(file), "x");
}

// A journal file the store cannot use (what a crash cannot leave): every write would fail, so
// the game plays in memory, saying so once, and the store is left as it was.
TEST_F(PreferenceStoreRecovery, RunsInMemoryWhenAJournalIsNoRegularFile) {
    const auto fifo = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    const auto folderIn = [](const std::string& path) { fs::create_directory(path); };
    const struct {
        const char* suffix;
        void (*make)(const std::string&);
    } cases[] = {{"-wal", fifo}, {"-shm", folderIn}, {"-wal", folderIn}};
    // The temporary store closes at the end of this statement and so leaves the journal names
    // free; mkfifo would fail on a name already in use.
    PreferenceStore::OpenInFolder(folder.Path())->SetInt("a", 1);
    const std::string bytes = PreferenceStoreTestFolder::Read(folder.StoreFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        Log::Clear();
        const std::string journal = folder.StoreFile() + c.suffix;
        c.make(journal);
        {
            const auto store = PreferenceStore::OpenInFolder(folder.Path());
            EXPECT_FALSE(store->IsPersistent());
            store->SetInt("a", 2);
            EXPECT_EQ(store->GetInt("a"), 2);
        }
        // Counted after the store has closed, so a second warning from the write or from closing
        // would show up too.
        ASSERT_EQ(Warnings(), 1);
        EXPECT_TRUE(Log::Contains("'" + journal + "' is not a regular file, so the store cannot be written; progress will not be kept",
                                  Log::Level::Warning));
        // Removes a pipe or an empty folder alike. The third case needs the -wal name that the
        // first one used.
        fs::remove(journal);
        EXPECT_TRUE(PreferenceStoreTestFolder::Read(folder.StoreFile()) == bytes);
    }
}

// SQLite takes a path of up to 512 bytes, its journal's longest suffix included: a folder just
// within holds the store, one byte more says so with the limit.
TEST_F(PreferenceStoreRecovery, SaysWhenTheFolderPathIsTooLongForTheStore) {
    // The suffix is 22 bytes, so the longest folder path that fits is 512 - 22 = 490.
    const std::size_t fits = 512 - std::string("/prefs.sqlite3-journal").size();
    // Long names are split because file systems commonly limit one name to 255 bytes. These two
    // take 400 of the 490 bytes, so the test folder's own path must be short enough to leave room
    // for the last name.
    const std::string first = folder / (std::string(200, 'a') + "/" + std::string(200, 'b'));
    const std::string within = first + "/" + std::string(fits - first.size() - 1, 'c');
    ASSERT_EQ(within.size(), fits);
    EXPECT_TRUE(PreferenceStore::OpenInFolder(within)->IsPersistent());
    EXPECT_EQ(Warnings(), 0);
    // 491 + 22 = 513, the figure the warning gives.
    const std::string beyond = within + "d";
    EXPECT_FALSE(PreferenceStore::OpenInFolder(beyond)->IsPersistent());
    EXPECT_TRUE(Log::Contains("its journal's full path would be 513 bytes, and at most 512 fit", Log::Level::Warning));
}

// A first start killed at each change it makes to the store's files in turn (as making the
// store and its first value go: a rollback journal before the WAL is set up, then the WAL):
// the next start opens the store for writing with no warning and no file moved aside or made
// beside it, and finds the value once its commit was through.
TEST_F(PreferenceStoreRecovery, AFirstStartKilledAtAnyOfItsWritesLeavesAStoreTheNextStartWrites) {
    int killPoint = 1;
    // Each pass kills the child one write later, until a child outlives its number and exits by
    // itself; that last pass is checked as well.
    for (bool killed = true; killed; ++killPoint) {
        SCOPED_TRACE("killed at write " + std::to_string(killPoint));
        // Removing the folder itself makes every pass a true first start, with nothing left from
        // the pass before.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child alone, so the parent's own opening below is not killed.
            setenv("RIMSHOT_KILL_AT_STORE_WRITE", std::to_string(killPoint).c_str(), 1);
            PreferenceStore::OpenInFolder(folder.Path())->SetInt("coins", 3);
            // Leaves without running the exit handlers and destructors the child inherited from
            // the test process, which still needs the folder.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Any other end, such as a crash or a failing exit code, is an error and not a kill point.
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        Log::Clear();
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        EXPECT_FALSE(fs::exists(folder.StoreFile() + "-shm"));
        ASSERT_TRUE(store->IsPersistent());
        // After a kill the value may or may not have been committed, so it is required only of the
        // child that finished.
        if (!killed) {
            EXPECT_EQ(store->GetInt("coins"), 3);
        }
        store->SetInt("next", 1);
        EXPECT_FALSE(store->SavesFailing());
        EXPECT_EQ(Warnings(), 0) << Log::Lines().back().text;
        EXPECT_FALSE(fs::exists(folder.StoreFile() + ".broken-1"));
    }
    // The loop steps once more after the unkilled pass: with N kills it ends at N + 2, so passing
    // 8 takes at least 7 kills.
    EXPECT_GT(killPoint, 8) << "the first start makes several writes";
}

// Root writes through folder permissions, so the read-only open runs in a child process
// that gives up root first; the child's exit status says what it saw.
TEST_F(PreferenceStoreRecovery, RunsInMemoryOnTheStoredProgressWhenTheFolderIsReadOnly) {
    PreferenceStore::OpenInFolder(folder.Path())->SetInt("a", 1);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because once setuid has given up root the process may no longer
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        Log::Clear();
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        const bool readTheProgress = store->GetInt("a") == 1;
        store->SetInt("a", 2);
        const bool warned = Warnings() == 1 && Log::Contains("progress will not be kept", Log::Level::Warning);
        // The first failing check decides the code: a store that neither warned nor read the
        // progress exits with 2. A failed EXPECT here would be lost with the child, hence the
        // codes.
        _exit(store->IsPersistent() ? 1 : !warned ? 2 : !readTheProgress ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: opened as a file store, 2: no single warning, 3: cannot drop root, 4: the progress was not read";
    // Writing is allowed again before the parent opens the store. Finding 1 there shows that the
    // child's 2 stayed in memory.
    chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(PreferenceStore::OpenInFolder(folder.Path())->GetInt("a"), 1);
}

} // namespace
} // namespace engine
