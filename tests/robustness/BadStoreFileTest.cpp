#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/robustness/ProgramChild.h"

namespace robustness::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;

// A good store of ours, closed, holding a best stage of 7.
void WriteGoodStore(const std::string& folder) { engine::PreferenceStore::OpenInFolder(folder)->SetInt("HIGHESTSTATE", 7); }

// A store as a kill leaves it: its writes, a best stage of 7 among them, in the journal
// beside the file, fewer than a checkpoint waits for.
void WriteKilledStore(const PreferenceStoreTestFolder& data) {
    PreferenceStoreTestFolder live;
    const auto store = engine::PreferenceStore::OpenInFolder(live.Path());
    for (int i = 0; i < 2; ++i) store->SetInt("key" + std::to_string(i), i);
    store->SetInt("HIGHESTSTATE", 7);
    for (const char* suffix : {"", "-wal"}) fs::copy_file(live.StoreFile() + suffix, data.StoreFile() + suffix);
}

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(5);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Every occurrence of one text in the file replaced by another of the same length.
void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::string bytes = PreferenceStoreTestFolder::Read(file);
    for (std::size_t at = 0; (at = bytes.find(from, at)) != std::string::npos; at += to.size()) bytes.replace(at, from.size(), to);
    PreferenceStoreTestFolder::Write(file, bytes);
}

// The lines of stderr that speak of the store.
std::vector<std::string> StoreLines(const std::string& err) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1)
        if (err.substr(start, end - start).find("Preferences") != std::string::npos) lines.push_back(err.substr(start, end - start));
    return lines;
}

enum class Outcome {
    MovedAside,  // renamed to prefs.sqlite3.broken-1 as it was, a fresh store in its place
    Fresh,       // used as a fresh store where it is
    InMemory,    // left as it was; the game plays on a store in memory
    Kept,        // opened as the store it is, its progress kept, nothing said
};

struct BadStore {
    const char* what;
    std::function<void(const PreferenceStoreTestFolder&)> make;
    Outcome outcome;
    std::string says;  // what the one line about the store says (besides the file's name)
    bool asNobody = false;
    const char* untouched = nullptr;  // a file of the folder a link points to: left as it was, or absent
};
void PrintTo(const BadStore& c, std::ostream* out) { *out << c.what; }

const BadStore kCases[] = {
    {"RandomBytes", [](const PreferenceStoreTestFolder& d) { PreferenceStoreTestFolder::Write(d.StoreFile(), RandomBytes(6000)); },
     Outcome::MovedAside, "is not a readable store (file is not a database); moved it to"},
    {"TruncatedStore",
     [](const PreferenceStoreTestFolder& d) {
         {
             const auto store = engine::PreferenceStore::OpenInFolder(d.Path());
             for (int i = 0; i < 200; ++i) store->SetInt("key" + std::to_string(i), i);
         }
         fs::resize_file(d.StoreFile(), 1000);
     },
     Outcome::MovedAside, "is not a readable store (database disk image is malformed); moved it to"},
    // A journal beside the file goes along with it.
    {"RandomBytesWithARandomJournal",
     [](const PreferenceStoreTestFolder& d) {
         PreferenceStoreTestFolder::Write(d.StoreFile(), RandomBytes(6000));
         PreferenceStoreTestFolder::Write(d.StoreFile() + "-wal", RandomBytes(5000));
     },
     Outcome::MovedAside, "is not a readable store (file is not a database); moved it to"},
    // All of a store lives in its journal until the first checkpoint: the file's own bytes
    // are not needed then.
    {"TruncatedStoreWithAllItsWritesInTheJournal",
     [](const PreferenceStoreTestFolder& d) {
         WriteKilledStore(d);
         fs::resize_file(d.StoreFile(), 50);
     },
     Outcome::Kept, ""},
    {"ZeroLengthFile", [](const PreferenceStoreTestFolder& d) { PreferenceStoreTestFolder::Write(d.StoreFile(), ""); },
     Outcome::Fresh, "is empty; a fresh store starts in it"},
    {"FolderInItsPlace",
     [](const PreferenceStoreTestFolder& d) {
         fs::create_directory(d.StoreFile());
         PreferenceStoreTestFolder::Write(d.StoreFile() + "/note", "mine");
     },
     Outcome::MovedAside, "is not a readable store (it is not a regular file); moved it to"},
    // Another program's database: our file with its table renamed byte for byte.
    {"UnknownTableOnly",
     [](const PreferenceStoreTestFolder& d) {
         WriteGoodStore(d.Path());
         Replace(d.StoreFile(), "preferences", "leaderboard");
     },
     Outcome::MovedAside, "is not a readable store (it has no table of preferences); moved it to"},
    {"ReadOnlyFolder",
     [](const PreferenceStoreTestFolder& d) {
         WriteGoodStore(d.Path());
         chmod(d.Path().c_str(), 0555);
     },
     Outcome::InMemory, "cannot be written: Permission denied; progress will not be kept this session", true},
    // A link is never followed: the link itself is moved aside, what it points to is left.
    {"LinkToAnEmptyFile",
     [](const PreferenceStoreTestFolder& d) {
         PreferenceStoreTestFolder::Write(d / "elsewhere", "");
         fs::create_symlink(d / "elsewhere", d.StoreFile());
     },
     Outcome::MovedAside, "is not a readable store (it is a link); moved it to", false, "elsewhere"},
    {"LinkToAGoodStore",
     [](const PreferenceStoreTestFolder& d) {
         fs::create_directory(d / "other");
         WriteGoodStore(d / "other");
         fs::create_symlink(d / "other/prefs.sqlite3", d.StoreFile());
     },
     Outcome::MovedAside, "is not a readable store (it is a link); moved it to", false, "other/prefs.sqlite3"},
    {"DanglingLink", [](const PreferenceStoreTestFolder& d) { fs::create_symlink(d / "gone", d.StoreFile()); },
     Outcome::MovedAside, "is not a readable store (it is a link); moved it to", false, "gone"},
    {"OneByteFile", [](const PreferenceStoreTestFolder& d) { PreferenceStoreTestFolder::Write(d.StoreFile(), "x"); },
     Outcome::MovedAside, "is not a readable store (it is too short to be a store (1 bytes)); moved it to"},
    // A journal the store cannot write: the store is left as it is and the game plays in memory.
    {"FolderInTheJournalIndexsPlace",
     [](const PreferenceStoreTestFolder& d) {
         WriteGoodStore(d.Path());
         fs::create_directory(d.StoreFile() + "-shm");
     },
     Outcome::InMemory, "-shm' is not a regular file, so the store cannot be written; progress will not be kept"},
    {"LinkInTheJournalsPlace",
     [](const PreferenceStoreTestFolder& d) {
         WriteGoodStore(d.Path());
         PreferenceStoreTestFolder::Write(d / "elsewhere", "");
         fs::create_symlink(d / "elsewhere", d.StoreFile() + "-wal");
     },
     Outcome::InMemory, "-wal' is not a regular file, so the store cannot be written; progress will not be kept", false,
     "elsewhere"},
    // What a crash may leave beside a good store; SQLite ignores a journal that is not one.
    {"GarbageJournalBesideAGoodStore",
     [](const PreferenceStoreTestFolder& d) {
         WriteGoodStore(d.Path());
         PreferenceStoreTestFolder::Write(d.StoreFile() + "-wal", RandomBytes(5000));
     },
     Outcome::Kept, ""},
};

class BadStoreFile : public ::testing::TestWithParam<BadStore> {};

// The game starts on a few frames whatever is in the store's place, says in one line what
// it found and what it did, and never changes a file that could be recovered.
TEST_P(BadStoreFile, TheGameStartsSaysWhatItDidAndKeepsTheFile) {
    const BadStore& c = GetParam();
    PreferenceStoreTestFolder data;
    chmod(data.Path().c_str(), 0755);  // open to nobody, who runs the read-only case
    c.make(data);
    const std::string store = data.StoreFile(), aside = store + ".broken-1";
    const bool wasFolder = fs::is_directory(store);
    const std::string bytes = wasFolder ? "" : PreferenceStoreTestFolder::Read(store);
    const std::string journal = PreferenceStoreTestFolder::Read(store + "-wal");
    const std::string pointedAt = c.untouched ? data / c.untouched : "";
    const bool pointedAtExists = c.untouched && fs::exists(pointedAt);
    const std::string pointedAtBytes = PreferenceStoreTestFolder::Read(pointedAt);

    const ProgramChild::Ending run =
        ProgramChild::Run({"--headless", "--frames", "5", "--data-dir", data.Path()}, {.asNobody = c.asNobody});
    chmod(data.Path().c_str(), 0755);
    ASSERT_NE(run.status, ProgramChild::kCannotStart) << "the child could not give up root";
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"frames\":5,"), std::string::npos) << run.out;

    if (c.untouched) {
        EXPECT_EQ(fs::exists(pointedAt), pointedAtExists) << "a link was followed";
        EXPECT_TRUE(PreferenceStoreTestFolder::Read(pointedAt) == pointedAtBytes) << "written through a link";
    }
    const std::vector<std::string> lines = StoreLines(run.err);
    if (c.outcome == Outcome::Kept) {
        EXPECT_TRUE(lines.empty()) << run.err;
        EXPECT_NE(run.out.find("\"highestState\":7,"), std::string::npos) << "the progress is kept: " << run.out;
        return;
    }
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find("'" + (c.outcome == Outcome::InMemory ? data.Path() : store + "'")), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_EQ(fs::exists(fs::symlink_status(aside)), c.outcome == Outcome::MovedAside);
    if (c.outcome == Outcome::MovedAside) {
        EXPECT_NE(lines[0].find("'" + aside + "'"), std::string::npos) << lines[0];
        if (wasFolder) {
            EXPECT_EQ(PreferenceStoreTestFolder::Read(aside + "/note"), "mine");
        } else {
            EXPECT_TRUE(PreferenceStoreTestFolder::Read(aside) == bytes) << "the moved file differs";
        }
        EXPECT_TRUE(PreferenceStoreTestFolder::Read(aside + "-wal") == journal) << "the moved journal differs";
    }
    if (c.outcome == Outcome::InMemory) {
        EXPECT_TRUE(PreferenceStoreTestFolder::Read(store) == bytes) << "the store was changed";
        return;
    }
    // The fresh store is a store: the next start opens it quietly and finds what this one kept.
    const ProgramChild::Ending next = ProgramChild::Run({"--headless", "--frames", "5", "--data-dir", data.Path()});
    EXPECT_TRUE(StoreLines(next.err).empty()) << next.err;
    EXPECT_NE(next.out.find("\"highestState\":1,"), std::string::npos) << next.out;
    EXPECT_FALSE(fs::exists(store + ".broken-2"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStoreFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadStore>& info) { return std::string(info.param.what); });

} // namespace
} // namespace robustness::test
