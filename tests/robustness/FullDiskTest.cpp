#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "economy/CoinManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/StateManager.h"
#include "screens/SavingNotice.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/robustness/PlaySession.h"

namespace robustness::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;
using QuillmereGames::CoinManager;
using QuillmereGames::StateManager;

// A file system of 64 KB of its own, mounted over a fresh folder for the test's life.
class SmallFileSystem {
public:
    SmallFileSystem() { mounted_ = geteuid() == 0 && mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=64k") == 0; }
    ~SmallFileSystem() {
        if (mounted_) umount(folder_.Path().c_str());
    }
    bool Mounted() const { return mounted_; }
    std::string operator/(const std::string& name) const { return folder_ / name; }
    const std::string& Path() const { return folder_.Path(); }

    // Fills what room is left with one file, grown again by a later call (room the store
    // freed by cutting its journal back is taken too); answers its name.
    std::string Fill() const {
        const std::string filler = folder_ / "filler";
        std::FILE* file = std::fopen(filler.c_str(), "ab");
        const std::string block(4096, 'x');
        while (file && std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        if (file) std::fclose(file);
        return filler;
    }

private:
    PreferenceStoreTestFolder folder_;
    bool mounted_ = false;
};

long long SizeOf(const std::string& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_size : 0;
}

// The store's bound on its journal after a checkpoint, in bytes.
constexpr long long kJournalLimit = 32768;

int LinesWith(const std::string& text) {
    return static_cast<int>(std::count_if(engine::Log::Lines().begin(), engine::Log::Lines().end(),
                                          [&](const engine::Log::Line& line) { return line.text.find(text) != std::string::npos; }));
}

// Careful play on the store engine::Preferences holds, on the small disk, frame by frame,
// counting the frames the saving notice is on screen.
class PlayOnDisk {
public:
    PlayOnDisk(const SmallFileSystem& disk, std::uint32_t seed) : disk_(disk), session_(seed) {
        session_.SetFeeder([this](engine::InputState& input) { player_.Feed(input); });
    }
    PlaySession& Session() { return session_; }
    int NoticeFrames() const { return noticeFrames_; }
    long long LargestJournal() const { return largestJournal_; }

    bool Play(std::int64_t stages) {
        const std::int64_t until = session_.Tally().StagesEnded() + stages;
        for (int frame = 0; frame < 3000 * stages && session_.Tally().StagesEnded() < until; ++frame) {
            if (full_) disk_.Fill();
            session_.Frame();
            largestJournal_ = std::max(largestJournal_, SizeOf(disk_ / "prefs.sqlite3-wal"));
            const SavingNotice* saving = SavingNotice::Instance();
            noticeFrames_ += saving && saving->notice && saving->notice->ActiveInHierarchy();
        }
        return session_.Tally().StagesEnded() >= until;
    }
    // Stages on a disk kept full, as another program filling it would: play goes on, and the
    // player is told once (one warning, the notice on screen once for a few seconds).
    void PlayFull(std::int64_t stages) {
        full_ = true;
        ASSERT_TRUE(Play(stages)) << "play goes on on a full disk";
        EXPECT_TRUE(engine::Preferences::Current().SavesFailing());
        EXPECT_EQ(LinesWith("progress is not being saved"), 1) << "told once, not once a write";
        EXPECT_NEAR(noticeFrames_, SavingNotice::kShownSeconds * 60, 2) << "on screen once, for a few seconds";
    }
    // The filler gone and a stage played: everything held back is saved.
    void PlayWithRoomAgain(const std::string& filler) {
        full_ = false;
        fs::remove(filler);
        ASSERT_TRUE(Play(1));
        EXPECT_FALSE(engine::Preferences::Current().SavesFailing());
        EXPECT_EQ(LinesWith("works again;"), 1);
    }

private:
    const SmallFileSystem& disk_;
    PlaySession session_;
    Autoplayer player_{AutoplayMode::Careful};
    bool full_ = false;
    int noticeFrames_ = 0;
    long long largestJournal_ = 0;
};

// The wallet and the best stage play left are what the next start reads.
void ExpectKeptAtTheNextStart(const SmallFileSystem& disk, int coins, int best) {
    engine::Preferences::Use(nullptr);
    const auto reopened = engine::PreferenceStore::OpenInFolder(disk.Path());
    EXPECT_EQ(reopened->GetInt("QUILLMERE_COINS"), coins);
    EXPECT_EQ(reopened->GetInt("HIGHESTSTATE"), best);
}

// On a file system of 64 KB the game saves every stage (the journal stays small); once the
// disk is full, the player is told once on screen, play goes on, and everything set
// meanwhile is written as soon as there is room again.
TEST(FullDisk, SavingGoesOnIn64KilobytesAndWhatAFullDiskHeldBackIsWrittenLater) {
    SmallFileSystem disk;
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system (tmpfs) needs root; this test runs as root only";
    engine::Log::Clear();
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(disk.Path()));
    ASSERT_TRUE(engine::Preferences::Current().IsPersistent());
    const std::string journal = disk / "prefs.sqlite3-wal";
    int coins = 0, best = 0;
    {
        PlayOnDisk play(disk, 3);
        ASSERT_TRUE(play.Play(40));
        EXPECT_EQ(LinesWith("cannot write"), 0);
        EXPECT_LE(play.LargestJournal(), 40 * 1024) << "the journal stays a few times the store's size";
        EXPECT_FALSE(engine::Preferences::Current().SavesFailing());
        EXPECT_EQ(play.NoticeFrames(), 0);

        // The disk fills up just after a checkpoint has cut the journal back to its limit,
        // so that the journal's next growth finds no room (before that it writes over
        // room it holds already).
        for (int frame = 0; frame < 6000 && SizeOf(journal) > kJournalLimit; ++frame) play.Session().Frame();
        ASSERT_LE(SizeOf(journal), kJournalLimit);
        const std::string filler = disk.Fill();
        const int coinsBefore = CoinManager::Instance()->Coins();
        ASSERT_NO_FATAL_FAILURE(play.PlayFull(10));
        ASSERT_GT(CoinManager::Instance()->Coins(), coinsBefore);
        ASSERT_NO_FATAL_FAILURE(play.PlayWithRoomAgain(filler));
        coins = CoinManager::Instance()->Coins();
        best = StateManager::Instance()->HighestState();
    }
    ExpectKeptAtTheNextStart(disk, coins, best);
}

// The disk is full before the game starts (the store was saved while there was room): the
// start reads the player's progress and makes no file beside the store, play goes on on it
// with the player told once, and it is all saved once there is room again.
TEST(FullDisk, AStartOnAFullDiskPlaysOnTheProgressAndSavesItOnceThereIsRoom) {
    SmallFileSystem disk;
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system (tmpfs) needs root; this test runs as root only";
    {
        const auto saved = engine::PreferenceStore::OpenInFolder(disk.Path());
        saved->SetInt("QUILLMERE_COINS", 3);
        saved->SetInt("HIGHESTSTATE", 2);
    }
    const std::string filler = disk.Fill();
    engine::Log::Clear();
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(disk.Path()));
    ASSERT_TRUE(engine::Preferences::Current().IsPersistent()) << LinesWith("cannot be opened");
    EXPECT_FALSE(fs::exists(disk / "prefs.sqlite3-shm"));
    int coins = 0, best = 0;
    {
        PlayOnDisk play(disk, 5);
        play.Session().Frame();
        EXPECT_EQ(CoinManager::Instance()->Coins(), 3);
        EXPECT_EQ(StateManager::Instance()->HighestState(), 2);
        ASSERT_NO_FATAL_FAILURE(play.PlayFull(3));
        ASSERT_NO_FATAL_FAILURE(play.PlayWithRoomAgain(filler));
        coins = CoinManager::Instance()->Coins();
        best = StateManager::Instance()->HighestState();
    }
    ExpectKeptAtTheNextStart(disk, coins, best);
    EXPECT_GT(best, 3) << "new bests were set while the disk was full and after";
}

} // namespace
} // namespace robustness::test
