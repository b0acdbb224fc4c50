#include "engine/core/EngineContext.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {
namespace {
using test::PreferenceStoreTestFolder;

// Each case runs on the in-memory store and on the file store, written through the
// Preferences front door (the cached store) as the game writes.
class PreferenceStoreWriteTogether : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        EngineContext::Reset();
        Preferences::Use(GetParam() ? PreferenceStore::OpenInFolder(folder_.Path()) : PreferenceStore::InMemory());
        Preferences::Current().SetInt("coins", 10);
        Preferences::Current().SetString("next", "old");
    }
    void TearDown() override { EngineContext::Reset(); }
    PreferenceStore& Store() { return Preferences::Current(); }
    // The file as a fresh start reads it, or the live store in memory.
    void Reopen() {
        if (GetParam()) {
            Preferences::Use(nullptr);
            Preferences::Use(PreferenceStore::OpenInFolder(folder_.Path()));
        }
    }

private:
    PreferenceStoreTestFolder folder_;
};

TEST_P(PreferenceStoreWriteTogether, KeepsEveryWriteInsideAndReadsThemBackMeanwhile) {
    Store().WriteTogether([&] {
        Store().SetInt("coins", Store().GetInt("coins") + 90);
        EXPECT_EQ(Store().GetInt("coins"), 100);
        Store().WriteTogether([&] { Store().SetString("next", "new"); });
        EXPECT_EQ(Store().GetString("next"), "new");
        Store().DeleteKey("gone");
        Store().SetInt("bought", 1);
    });
    EXPECT_FALSE(Store().SavesFailing());
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 100);
    EXPECT_EQ(Store().GetString("next"), "new");
    EXPECT_EQ(Store().GetInt("bought"), 1);
}

// A throw inside, from the outer call or a nested one, keeps none of the writes, including
// those read back (and cached) before it, and a DeleteAll inside is undone too.
TEST_P(PreferenceStoreWriteTogether, AThrowInsideKeepsNoneOfIt) {
    for (const bool nested : {false, true}) {
        const auto writes = [&] {
            Store().SetInt("coins", 100);
            EXPECT_EQ(Store().GetInt("coins"), 100);
            Store().DeleteAll();
            Store().SetString("next", "new");
            throw std::runtime_error("refused");
        };
        EXPECT_THROW(Store().WriteTogether([&] {
            if (nested) Store().WriteTogether(writes);
            else writes();
        }),
                     std::runtime_error);
        EXPECT_EQ(Store().GetInt("coins"), 10) << nested;
        EXPECT_EQ(Store().GetString("next"), "old") << nested;
    }
    Store().SetInt("after", 1);
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 10);
    EXPECT_EQ(Store().GetString("next"), "old");
    EXPECT_EQ(Store().GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndFile, PreferenceStoreWriteTogether, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "InMemory"; });

// A child makes a payout's writes inside WriteTogether, flushes, and is killed there: the next
// start finds what was committed before and none of the payout.
TEST(PreferenceStoreWriteTogetherKill, AKillInsideKeepsNoneOfIt) {
    PreferenceStoreTestFolder folder;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        store->SetInt("coins", 10);
        store->WriteTogether([&] {
            store->SetString("next", "six hours on");
            store->SetInt("coins", 100);
            store->Flush();
            const char ready = 1;
            if (write(pipeEnds[1], &ready, 1) != 1) _exit(1);
            pause();
        });
        _exit(0);
    }
    close(pipeEnds[1]);
    char ready = 0;
    const bool reached = read(pipeEnds[0], &ready, 1) == 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(reached);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const auto store = PreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_FALSE(store->HasKey("next"));
}

} // namespace
} // namespace engine
