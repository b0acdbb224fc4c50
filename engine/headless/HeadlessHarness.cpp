/*
 * Runs a runtime one fixed-length frame at a time and feeds it input from a list of scheduled
 * entries. Scheduling only appends to that list; the runtime calls back into Feed during a frame,
 * which hands over the entries due and drops them. Preferences, URL opener and ads are
 * process-wide services, so they are installed on construction and replaced again on destruction,
 * after the runtime has gone.
 */
#include "engine/headless/HeadlessHarness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
} // namespace

HeadlessHarness::HeadlessHarness() {
    auto clock = std::make_unique<ManualClock>();
    // Taken before the move below, which leaves the local pointer null; the runtime then owns the
    // clock.
    clock_ = clock.get();
    runtime_ = std::make_unique<Runtime>(std::move(clock));
    engine::Preferences::Use(PreferenceStore::InMemory());
    Platform::UseUrlOpener(std::make_unique<RecordingUrlOpener>());
    Platform::UseAds(std::make_unique<AdsStandIn>());
    Log::Clear();
    // The callback holds this, so the harness must stay at one address. The destructor ends the
    // runtime first, while the scheduled list still exists.
    runtime_->SetInputSource([this](InputState& state) { Feed(state); });
}

HeadlessHarness::~HeadlessHarness() {
    // The objects go first, so their OnDestroy hooks still meet this harness's services.
    runtime_.reset();
    engine::Preferences::Use(nullptr);
    Platform::UseUrlOpener(nullptr);
    Platform::UseAds(nullptr);
}

std::uint64_t HeadlessHarness::FrameCount() const { return runtime_->Clock().FrameCount(); }

// --- scenes

int HeadlessHarness::RegisterScene(std::string name, Runtime::SceneBuilder builder) {
    return runtime_->RegisterScene(std::move(name), std::move(builder));
}

void HeadlessHarness::LoadScene(const std::string& name) {
    // An unknown name has a negative index; checking it here makes the mistake fail at the test's
    // own call.
    if (runtime_->SceneIndex(name) < 0) throw std::logic_error("HeadlessHarness: no scene is named \"" + name + "\"");
    runtime_->LoadNow(name);
}

void HeadlessHarness::LoadFixture(const Runtime::SceneBuilder& builder) { runtime_->LoadFixture(builder); }

// --- frames

void HeadlessHarness::Step(int frames) {
    if (frames < 0) throw std::logic_error("HeadlessHarness: cannot step " + std::to_string(frames) + " frames");
    for (int i = 0; i < frames; ++i) {
        runtime_->Frame(kFrameSeconds);
        // Unscaled time keeps the ads moving when the time scale is 0. They advance after the
        // frame, so its behaviours see the ads as the previous frame left them.
        Platform::Ads().AdvanceVirtual(runtime_->Clock().UnscaledDeltaTime());
    }
}

void HeadlessHarness::StepSeconds(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0)) throw std::logic_error("HeadlessHarness: cannot step " + std::to_string(seconds) + " s");
    // The tolerance keeps a whole number of frames' time from taking one frame more.
    Step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)));
}

// --- input

void HeadlessHarness::Schedule(ScheduledInput input) {
    // The frame equal to the count has already taken its input, so after Step(3) the earliest
    // frame accepted is 4.
    if (input.frame <= FrameCount())
        throw std::logic_error("HeadlessHarness: input for frame " + std::to_string(input.frame) +
                               ", which has already run (the last frame run is " + std::to_string(FrameCount()) + ")");
    scheduled_.push_back(input);
}

void HeadlessHarness::TapAtScreen(Vec2 canvasPoint, std::uint64_t frame) {
    // The key is only a filler here: Feed reads just the point of a press or release.
    Schedule({frame, ScheduledInput::Kind::Press, canvasPoint, Key::Space});
    Schedule({frame + 1, ScheduledInput::Kind::Release, canvasPoint, Key::Space});
}

void HeadlessHarness::TapAtWorld(Vec2 worldPoint, std::uint64_t frame) {
    const Camera* camera = Camera::Main();
    if (!camera) throw std::logic_error("HeadlessHarness: a tap at a world point needs a live camera, and there is none");
    // The point is taken on the plane z = 0. A camera that moves after this call does not move the
    // tap.
    TapAtScreen(camera->WorldToCanvas({worldPoint.x, worldPoint.y, 0}), frame);
}

void HeadlessHarness::PressKey(Key key, std::uint64_t frame) { Schedule({frame, ScheduledInput::Kind::Key, {}, key}); }

// Releases come before presses, so a tap in the frame after another one is a new press.
void HeadlessHarness::Feed(InputState& state) {
    // The counter must already stand at the frame being sampled, or input would arrive in the
    // wrong frame.
    const std::uint64_t frame = FrameCount();
    // One pass for each kind fixes the order between kinds; within a kind, entries keep the order
    // they were scheduled in. With taps at frames 5 and 6, frame 6 gets the first tap's release,
    // then the second's press.
    for (auto kind : {ScheduledInput::Kind::Release, ScheduledInput::Kind::Press, ScheduledInput::Kind::Key}) {
        for (const ScheduledInput& input : scheduled_) {
            if (input.frame != frame || input.kind != kind) continue;
            if (kind == ScheduledInput::Kind::Release) state.Release(input.point);
            else if (kind == ScheduledInput::Kind::Press) state.Press(input.point);
            else state.PressKey(input.key);
        }
    }
    // Erased only after all three passes, since each pass walks the whole list. Entries for later
    // frames stay.
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(),
                                    [frame](const ScheduledInput& input) { return input.frame <= frame; }),
                     scheduled_.end());
}

// --- the wall clock

void HeadlessHarness::SetUnixSeconds(std::int64_t unixSeconds) { clock_->SetUnixMicros(unixSeconds * 1000000); }
// The clock stores a fixed offset as a constant rule, so this and SetZoneRule replace each other
// and the last call wins.
void HeadlessHarness::SetZoneOffset(int offsetSeconds) { clock_->SetOffset(offsetSeconds); }
void HeadlessHarness::SetZoneRule(std::function<int(std::int64_t)> rule) { clock_->SetOffsetRule(std::move(rule)); }

// --- reading back

SceneObject* HeadlessHarness::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    runtime_->ForEachLiveObject([&](SceneObject& object) {
        // The walk goes on after a match, so the test of found is what keeps the first one.
        if (!found && object.Name() == name) found = &object;
    });
    return found;
}

SceneObject* HeadlessHarness::FindPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash the position is npos, and the whole path becomes the top name.
    const std::string_view top = path.substr(0, slash);
    SceneObject* found = nullptr;
    runtime_->ForEachLiveObject([&](SceneObject& object) {
        if (!found && !object.Parent() && object.Name() == top) found = &object;
    });
    if (!found || slash == std::string_view::npos) return found;
    // "Canvas/Panel/Button" looks up "Panel/Button" under Canvas. When top-level objects share a
    // name, only the first is searched.
    return found->Find(path.substr(slash + 1));
}

// Qualified because the plain name means this method inside the class.
PreferenceStore& HeadlessHarness::Preferences() const { return engine::Preferences::Current(); }

const std::vector<std::string>& HeadlessHarness::OpenedUrls() const {
    // A test may install another opener midway; the pointer cast then gives null, which becomes a
    // clear error.
    auto* recorder = dynamic_cast<RecordingUrlOpener*>(&Platform::Opener());
    if (!recorder) throw std::logic_error("HeadlessHarness: the URL opener was replaced; no addresses are recorded");
    return recorder->Opened();
}

AdsStandIn& HeadlessHarness::Ads() const {
    auto* standIn = dynamic_cast<AdsStandIn*>(&Platform::Ads());
    if (!standIn) throw std::logic_error("HeadlessHarness: the advertising SDK was replaced; it is no AdsStandIn");
    return *standIn;
}

} // namespace engine
