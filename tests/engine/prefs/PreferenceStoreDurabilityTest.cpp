#include "engine/prefs/PreferenceStore.h"

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {
using test::PreferenceStoreTestFolder;

TEST(PreferenceStoreDurability, ValuesSurviveClosingAndReopening) {
    PreferenceStoreTestFolder folder;
    {
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        store->SetInt("STATE_SAVED_POINT", 6);
        store->SetString("QUILLMEREGAMES_DAILY_REWARD_TIME", "638000000000000000");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    const auto store = PreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(store->GetInt("STATE_SAVED_POINT", 1), 6);
    EXPECT_EQ(store->GetString("QUILLMEREGAMES_DAILY_REWARD_TIME"), "638000000000000000");
    EXPECT_FALSE(store->HasKey("gone"));
}

// The files as they stand after each setter returns (what a kill at that moment leaves)
// hold its write: nothing waits in a buffer or an open transaction for a Flush or a close.
// The store holds its file exclusively, so the files are read through a copy.
TEST(PreferenceStoreDurability, EveryWriteIsCommittedAtOnce) {
    PreferenceStoreTestFolder folder;
    const auto writer = PreferenceStore::OpenInFolder(folder.Path());
    auto reader = [&folder] {
        static int copies = 0;
        const std::string copy = folder / ("copy" + std::to_string(++copies));
        std::filesystem::create_directory(copy);
        for (const char* suffix : {"", "-wal"})
            std::filesystem::copy_file(folder.StoreFile() + suffix, copy + "/prefs.sqlite3" + suffix);
        return PreferenceStore::OpenInFolder(copy);
    };
    writer->SetInt("QUILLMERE_COINS", 30);
    EXPECT_EQ(reader()->GetInt("QUILLMERE_COINS"), 30);
    writer->SetString("text", "now");
    EXPECT_EQ(reader()->GetString("text"), "now");
    writer->DeleteKey("QUILLMERE_COINS");
    EXPECT_FALSE(reader()->HasKey("QUILLMERE_COINS"));
    writer->DeleteAll();
    EXPECT_FALSE(reader()->HasKey("text"));
}

// A child process writes keys and reports each setter that returned; it is killed mid-stream.
// Every reported write must be in the file afterwards.
TEST(PreferenceStoreDurability, AKilledProcessLosesNoReturnedWrite) {
    PreferenceStoreTestFolder folder;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        for (int i = 0;; ++i) {
            store->SetInt("key" + std::to_string(i), i);
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(pipeEnds[1]);
    int last = -1;
    while (last < 300 && read(pipeEnds[0], &last, sizeof last) == sizeof last) {}
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(last, 300);

    const auto store = PreferenceStore::OpenInFolder(folder.Path());
    EXPECT_TRUE(store->IsPersistent());
    for (int i = 0; i <= last; ++i) ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), i) << "key" << i;
}

// Until a checkpoint, new writes live in the journal file beside the store; Flush moves them
// into the main file, so a copy of that file alone holds them.
TEST(PreferenceStoreDurability, FlushPutsTheWritesIntoTheMainFile) {
    PreferenceStoreTestFolder folder, copy;
    const auto store = PreferenceStore::OpenInFolder(folder.Path());
    store->SetInt("a", 1);
    store->Flush();
    store->SetInt("b", 2);
    std::filesystem::copy_file(folder.StoreFile(), copy.StoreFile());
    const auto copied = PreferenceStore::OpenInFolder(copy.Path());
    EXPECT_EQ(copied->GetInt("a"), 1);
    EXPECT_FALSE(copied->HasKey("b"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

} // namespace
} // namespace engine
