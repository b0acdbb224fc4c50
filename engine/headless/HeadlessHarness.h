#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Key.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vec2.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/AdsStandIn.h"
#include "engine/platform/Log.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Drives a runtime headless, frame by frame, for tests: a virtual clock (every frame 1/60 s),
// scripted input, and stand-in services read back afterwards. Making one installs a fresh
// in-memory preference store, a RecordingUrlOpener and an AdsStandIn as the current services
// and clears the log; its end puts fresh defaults back. One harness at a time.
//
// Frames are numbered from 1 as Time::FrameCount() counts them: after Step(3), frame 3 has
// run. Input is scheduled for a frame that has not run yet and is sampled at the start of
// that frame, so a behaviour's Update sees it in exactly that frame. Misuse (a frame already
// run, a world tap with no camera, an unknown scene) throws std::logic_error naming it.
class HeadlessHarness {
public:
    HeadlessHarness();
    ~HeadlessHarness();
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    ManualClock& Clock() { return *clock_; }
    std::uint64_t FrameCount() const;

    // --- scenes
    int RegisterScene(std::string name, Runtime::SceneBuilder builder);
    void LoadScene(const std::string& name);
    void LoadFixture(const Runtime::SceneBuilder& builder);

    // --- frames; the ads stand-in moves with their unscaled time
    void Step(int frames = 1);
    // As many whole frames as cover the seconds (at least one for any positive time).
    void StepSeconds(double seconds);

    // --- input: a tap is a press in its frame and a release at the same point in the next
    void TapAtScreen(Vec2 canvasPoint, std::uint64_t frame);
    // The world point is converted through Camera::Main() when the tap is scheduled.
    void TapAtWorld(Vec2 worldPoint, std::uint64_t frame);
    void PressKey(Key key, std::uint64_t frame);

    // --- the wall clock
    void SetUnixSeconds(std::int64_t unixSeconds);
    void SetZoneOffset(int offsetSeconds);
    void SetZoneRule(std::function<int(std::int64_t unixSeconds)> rule);

    // --- reading back
    // The first object of that name at any depth, in creation order, active or not (not
    // destroyed, not a template).
    SceneObject* FindObject(std::string_view name) const;
    // A path of names from a top-level live object: "Canvas/Panel/Button".
    SceneObject* FindPath(std::string_view path) const;
    template <class T>
    T* FindFirstOfType(bool includeInactive = false) const {
        return runtime_->FindFirstOfType<T>(includeInactive);
    }
    const std::vector<Log::Line>& LogLines() const { return Log::Lines(); }
    bool LogContains(std::string_view text) const { return Log::Contains(text); }
    PreferenceStore& Preferences() const;
    const std::vector<std::string>& OpenedUrls() const;
    AdsStandIn& Ads() const;
    const std::vector<AdsCall>& AdsCalls() const { return Ads().Calls(); }

private:
    struct ScheduledInput {
        std::uint64_t frame;
        enum class Kind { Press, Release, Key } kind;
        Vec2 point;
        Key key;
    };
    void Schedule(ScheduledInput input);
    void Feed(InputState& state);

    ManualClock* clock_ = nullptr;  // owned by the runtime
    std::unique_ptr<Runtime> runtime_;
    std::vector<ScheduledInput> scheduled_;
};

} // namespace engine
