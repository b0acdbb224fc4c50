/*
 * Checks how engine state starts over and who owns it: a reset puts process-wide services,
 * libraries, events and kept values back to their first state, and the newest living runtime is
 * the current one. The reset test first changes what it later checks, so no check passes on
 * untouched state. The death tests are built only when NDEBUG is not defined, and match part of
 * the message the dying process prints.
 */
#include "engine/core/EngineContext.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessValue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformContext.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureLibrary.h"

namespace engine {
namespace {

TEST(EngineContext, OneResetGivesEveryServiceAndLibraryBackFresh) {
    Log::SetEcho(false);
    Preferences::Current().SetInt("KEY", 7);
    Audio::PauseAll(true);
    Platform::OpenUrl("https://example.com/");
    Log::Info("said before the reset");
    Picture picture;
    picture.name = "picture";
    PictureLibrary::Add(picture);
    AudioClip clip;
    clip.name = "clip";
    ClipLibrary::Add(clip);
    int heard = 0;
    Event<int> told;
    told.Subscribe(&heard, [&](int) { ++heard; });
    ProcessValue<int> kept{3};
    kept = 9;

    EngineContext::Reset();

    // The event was made before the reset and is still in scope, so the reset must reach existing
    // event objects; had the handler stayed subscribed, heard would be 1.
    told.Raise(1);
    EXPECT_EQ(heard, 0) << "every event is back to its one handler that does nothing";
    EXPECT_EQ(Preferences::Current().GetInt("KEY", 0), 0);
    EXPECT_FALSE(Audio::AllPaused());
    // The pointer cast gives null for any other kind of opener, and the ASSERT then ends the test
    // before the pointer is used.
    auto* opener = dynamic_cast<RecordingUrlOpener*>(&Platform::Opener());
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(opener->Opened().empty());
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(PictureLibrary::Count(), 0u);
    EXPECT_EQ(ClipLibrary::Count(), 0u);
    EXPECT_TRUE(PlatformContext::Get().logEcho);
    EXPECT_EQ(kept, 3) << "a value kept for the process is back to its first value";
}

TEST(EngineContext, ARuntimeIsCurrentWhileItLivesAndTheOlderOneComesBack) {
    ASSERT_EQ(Runtime::CurrentOrNull(), nullptr);
    {
        Runtime outer(std::make_unique<ManualClock>());
        {
            Runtime inner(std::make_unique<ManualClock>());
            EXPECT_EQ(&Runtime::Current(), &inner);
        }
        EXPECT_EQ(&Runtime::Current(), &outer);
    }
    EXPECT_EQ(Runtime::CurrentOrNull(), nullptr);
}

#ifndef NDEBUG
TEST(EngineContextDeathTest, AnEngineCallWithNoRuntimeStopsWithTheFix) {
    // The threadsafe style runs the test program again for the child, which goes through this test
    // from its top.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(Runtime::CurrentOrNull(), nullptr);
    EXPECT_DEATH(Time::DeltaTime(), "no engine::Runtime exists: make one");
}

TEST(EngineContextDeathTest, RuntimesEndingOutOfOrderStopWithTheFix) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto outer = std::make_unique<Runtime>(std::make_unique<ManualClock>());
            Runtime inner(std::make_unique<ManualClock>());
            outer.reset();
        },
        "destroy the newer runtime first");
}
#endif

} // namespace
} // namespace engine
