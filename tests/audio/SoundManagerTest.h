#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/EngineContext.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/platform/Log.h"
#include "sound/SoundNames.h"

namespace QuillmereGames::test {

// A headless run whose "Gameplay" scene holds only the sound manager made by CreateIn,
// with silent clips of known length in the clip library (effects 0.6 s, so a copy is
// counted for 0.42 s; music 2 s) and a recorder behind every audio source.
class SoundManagerTest : public ::testing::Test {
protected:
    static constexpr float kEffectSeconds = 0.6f;
    static constexpr float kMusicSeconds = 2.0f;

    static engine::AudioClip Silence(std::string_view name, float seconds) {
        engine::AudioClip clip;
        clip.name = std::string(name);
        clip.samples.assign(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate) *
                                engine::AudioClip::kChannels,
                            0);
        return clip;
    }
    // Every clip of the game but the names left out.
    static void FillClipLibrary(const std::vector<std::string_view>& leftOut = {}) {
        engine::ClipLibrary::Clear();
        auto add = [&](std::string_view name, float seconds) {
            for (std::string_view skipped : leftOut)
                if (skipped == name) return;
            engine::ClipLibrary::Add(Silence(name, seconds));
        };
        add(sound::names::kBackground, kMusicSeconds);
        for (std::string_view effect : sound::names::kEffects) add(effect, kEffectSeconds);
    }

    void SetUp() override {
        engine::EngineContext::Reset();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        recorder = backend.get();
        engine::Audio::UseBackend(std::move(backend));
        FillClipLibrary();
        SoundManager::MuteStatusChanged.Subscribe(&muteEvents, [this](bool isMuted) { muteEvents.push_back(isMuted); });
        SoundManager::MusicStatusChanged.Subscribe(&musicEvents, [this](bool isOn) { musicEvents.push_back(isOn); });
        StartRun();
    }
    void TearDown() override {
        harness.reset();
        engine::EngineContext::Reset();
    }

    // A fresh run of the program: a new harness (with a fresh in-memory store) and an empty
    // record of audio calls.
    void StartRun() {
        harness.reset();
        harness = std::make_unique<engine::HeadlessHarness>();
        engine::Log::SetEcho(false);
        harness->RegisterScene("Gameplay", [](engine::Runtime& runtime) { SoundManager::CreateIn(runtime); });
        recorder->Clear();
    }
    // Loads the scene and runs its first frame, so the manager has started.
    SoundManager& LoadGameplay() {
        harness->LoadScene("Gameplay");
        harness->Step();
        return Manager();
    }

    static SoundManager& Manager() { return *SoundManager::Instance(); }
    static engine::AudioSource& Source() { return *Manager().AudioSource(); }

    // The volume scales of the one-shots of that clip, in order.
    std::vector<float> OneShotScales(std::string_view clip) const {
        std::vector<float> scales;
        for (const engine::RecordedAudioCall& call : recorder->Calls())
            if (call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == clip) scales.push_back(call.value);
        return scales;
    }
    // What the manager's source was told to do with its main sound: "play 'background'
    // looped", "pause", "resume", "stop".
    std::vector<std::string> MusicActions() const {
        using Kind = engine::RecordedAudioCall::Kind;
        std::vector<std::string> actions;
        for (const engine::RecordedAudioCall& call : recorder->Calls()) {
            bool music = call.kind == Kind::Play || call.kind == Kind::Pause || call.kind == Kind::Resume ||
                         call.kind == Kind::Stop;
            if (!music || call.source != Source().Id()) continue;
            std::string text = call.Text();
            actions.push_back(text.substr(text.find(": ") + 2));
        }
        return actions;
    }
    static void ExpectScales(const std::vector<float>& actual, const std::vector<float>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "copy " << i;
    }

    engine::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<engine::HeadlessHarness> harness;
    std::vector<bool> muteEvents;
    std::vector<bool> musicEvents;
};

} // namespace QuillmereGames::test
