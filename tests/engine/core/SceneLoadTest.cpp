/*
 * Checks how one scene replaces another. Scenes::Load only records a request, which is carried out
 * at the end of a frame, after the updates, while LoadNow builds the scene inside the call unless
 * running code makes it. The fixture registers two scenes whose builders make one recording object
 * each. The tests read the order of hook calls from the shared log, and Take empties it between
 * steps.
 */
#include "tests/engine/core/CoreTestRun.h"

#include "engine/core/Scenes.h"

namespace engine::test {
namespace {

// Never ends by itself, so the count is the number of frames the sequence has lived through. The
// part before the first await adds nothing.
Sequence CountsFrames(int& frames) {
    for (;;) {
        co_await NextFrame();
        ++frames;
    }
}

class SceneLoad : public CoreTestRun {
protected:
    SceneLoad() {
        // RegisterScene returns the build index, which follows the order of registration from 0.
        EXPECT_EQ(runtime.RegisterScene("Gameplay", [&](Runtime&) { Recorded("field"); }), 0);
        EXPECT_EQ(runtime.RegisterScene("Character", [&](Runtime&) { Recorded("shop"); }), 1);
    }
};

TEST_F(SceneLoad, SurvivingObjectsAreUntouchedWhileTheSceneIsReplaced) {
    int keeperFrames = 0;
    SceneObject* keeper = nullptr;
    runtime.LoadNow("Gameplay");
    SceneObject& child = Recorded("keeper child", &Recorded("keeper"));
    keeper = child.Parent();
    SceneObject::SurviveLoads(child);  // marks its root
    EXPECT_TRUE(keeper->SurvivesLoads());
    keeper->StartSequence(CountsFrames(keeperFrames));
    // Gets the Start hooks of field and keeper over with, so that the log checked after the
    // request holds none of them.
    Frames(1);
    Take();

    EXPECT_TRUE(Scenes::Load("Character"));
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay") << "the load waits for the end of a frame";
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"field:Update", "keeper:Update", "keeper child:Update", "field:OnDisable",
                               "field:OnDestroy", "shop:Awake", "shop:OnEnable"}));
    EXPECT_EQ(Scenes::ActiveName(), "Character");
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"shop:Start", "keeper:Update", "keeper child:Update", "shop:Update"}));
    // One for each Frames(1): before the request, in the frame that ends with the load, and after
    // it.
    EXPECT_EQ(keeperFrames, 3) << "a surviving object's sequences go on";
    // The keeper, its child and the shop; the field went with its scene.
    EXPECT_EQ(runtime.LiveObjectCount(), 3u);
}

TEST_F(SceneLoad, ScenesAreFoundByNameAndBuildIndex) {
    EXPECT_EQ(Scenes::Count(), 2);
    EXPECT_EQ(runtime.SceneIndex("Character"), 1);
    EXPECT_EQ(runtime.SceneIndex("Missing"), -1);
    runtime.LoadNow("Character");
    EXPECT_TRUE(Scenes::Load(0));
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
    EXPECT_EQ(Scenes::ActiveIndex(), 0);
    EXPECT_NE(runtime.FindFirstOfType<Recorder>(), nullptr);
    EXPECT_EQ(runtime.LiveObjectCount(), 1u);
}

TEST_F(SceneLoad, UnknownScenesAreRefusedWithAnError) {
    runtime.LoadNow("Gameplay");
    EXPECT_FALSE(Scenes::Load("Missing"));
    EXPECT_TRUE(Log::Contains("Missing", Log::Level::Error));
    // The nearest indexes outside the two registered scenes, 0 and 1.
    for (int index : {-1, 2}) {
        EXPECT_FALSE(Scenes::Load(index));
        EXPECT_TRUE(Log::Contains("build index " + std::to_string(index), Log::Level::Error));
    }
    runtime.LoadNow("Nowhere");
    EXPECT_TRUE(Log::Contains("Nowhere", Log::Level::Error));
    Take();
    Frames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
    EXPECT_EQ(Take(), (HookLog{"field:Start", "field:Update"})) << "nothing was loaded";
}

TEST_F(SceneLoad, TheLastRequestOfAFrameWins) {
    runtime.LoadNow("Gameplay");
    EXPECT_TRUE(Scenes::Load("Character"));
    EXPECT_TRUE(Scenes::Load("Gameplay"));
    Take();
    Frames(1);
    // The second request replaces the first instead of queueing behind it, so no shop hook
    // appears. Start shows up here because LoadNow built the field but no frame had run since.
    EXPECT_EQ(Take(), (HookLog{"field:Start", "field:Update", "field:OnDisable", "field:OnDestroy", "field:Awake",
                               "field:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"field:Start", "field:Update"})) << "a reloaded scene's objects are new";
}

Sequence LoadsNow(const char* scene) {
    Runtime::Current().LoadNow(scene);
    co_await NextFrame();
}

// LoadNow from code the runtime is running would free what that code stands on: it is
// refused and becomes a request.
TEST_F(SceneLoad, LoadNowFromRunningCodeWaitsForTheEndOfAFrame) {
    const std::vector<std::pair<const char*, std::function<void()>>> callers{
        {"an Update", [&] {
             runtime.LoadNow("Gameplay");
             runtime.FindFirstOfType<Recorder>()->on["Update"] = [&](Recorder&) { runtime.LoadNow("Character"); };
         }},
        {"an Awake of a scene being loaded", [&] {
             runtime.RegisterScene("Chained", [&](Runtime&) {
                 // The handler is set after Recorded has returned, so this case depends on Awake
                 // running once the scene's builder is through, not while the object is being
                 // made.
                 Recorded("chain").GetComponent<Recorder>()->on["Awake"] = [&](Recorder&) {
                     runtime.LoadNow("Character");
                 };
             });
             runtime.LoadNow("Chained");
         }},
        {"a sequence step", [&] {
             runtime.LoadNow("Gameplay");
             // The first step runs inside StartSequence, so the refused LoadNow happens before any
             // frame has begun.
             runtime.StartSequence(runtime.Create("loader"), LoadsNow("Character"));
         }},
    };
    for (const auto& [name, call] : callers) {
        SCOPED_TRACE(name);
        Log::Clear();
        call();
        EXPECT_NE(Scenes::ActiveName(), "Character");
        Frames(1);
        EXPECT_TRUE(Log::Contains("LoadNow(\"Character\")", Log::Level::Error));
        EXPECT_EQ(Scenes::ActiveName(), "Character");
        EXPECT_EQ(runtime.LiveObjectCount(), 1u);
        EXPECT_EQ(log.back(), "shop:OnEnable");
    }
}

} // namespace
} // namespace engine::test
