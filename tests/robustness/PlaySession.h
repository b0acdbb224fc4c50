#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "app/Autoplayer.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunTally.h"
#include "engine/core/InputState.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Platform.h"
#include "game/GameManager.h"

namespace robustness::test {

// The game as the headless program plays it, in this process, so that a test can look at
// the game's own objects between frames: a fresh run of the program on the Gameplay scene
// and the virtual clock, on the store engine::Preferences holds. Taps come from the feeder,
// at the start of each frame.
class PlaySession {
public:
    using Feeder = std::function<void(engine::InputState&)>;

    // With debugKeys, as a run started with --debug-keys.
    explicit PlaySession(std::uint32_t seed, bool debugKeys = false) {
        Options options;
        options.headless = true;
        options.seed = seed;
        options.debugKeys = debugKeys;
        GameSession::Start(runtime_, options);
    }

    void SetFeeder(Feeder feeder) { runtime_.SetInputSource(std::move(feeder)); }

    // One frame as the headless program runs it.
    void Frame() {
        runtime_.Frame(1.0f / 60.0f);
        engine::Platform::Ads().AdvanceVirtual(runtime_.Clock().UnscaledDeltaTime());
        tally_.Observe();
    }
    // Frames until that many stages have ended since the start; false when the frames ran
    // out first, as they do in a game that is stuck.
    bool PlayUntilStagesEnded(std::int64_t stages, std::int64_t maxFrames) {
        for (std::int64_t frame = 0; frame < maxFrames && tally_.StagesEnded() < stages; ++frame) Frame();
        return tally_.StagesEnded() >= stages;
    }

    engine::Runtime& Runtime() { return runtime_; }
    const RunTally& Tally() const { return tally_; }

private:
    engine::Runtime runtime_{std::make_unique<engine::ManualClock>()};
    RunTally tally_;
};

// The autoplayer's taps, careful or reckless as the plan says for the stage under way (given
// the number of stages ended so far). The mode changes only between taps, so no press is
// left without its release.
class AutoplayMix {
public:
    using Plan = std::function<AutoplayMode(std::int64_t stagesEnded)>;

    AutoplayMix(const RunTally& tally, Plan plan) : tally_(tally), plan_(std::move(plan)) {}

    void Feed(engine::InputState& input) {
        if (!input.PointerHeld()) reckless_ = plan_(tally_.StagesEnded()) == AutoplayMode::Reckless;
        (reckless_ ? recklessPlayer_ : carefulPlayer_).Feed(input);
    }

private:
    const RunTally& tally_;
    Plan plan_;
    bool reckless_ = false;
    Autoplayer carefulPlayer_{AutoplayMode::Careful};
    Autoplayer recklessPlayer_{AutoplayMode::Reckless};
};

} // namespace robustness::test
