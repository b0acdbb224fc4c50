#pragma once
#include <memory>
#include <string>

#include "economy/CharacterHandler.h"
#include "economy/CharacterInfo.h"
#include "economy/CoinManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "scenes/CharacterScene.h"
#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {

// The real shop scene beside the real gameplay scene, driven headless with taps on its
// buttons; a recorder behind the audio.
class ShopDriver {
public:
    ShopDriver() {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio = backend.get();
        engine::Audio::UseBackend(std::move(backend));
        CharacterScene::Register(game.harness.GetRuntime());
    }
    ~ShopDriver() { engine::Audio::UseBackend(nullptr); }
    ShopDriver(const ShopDriver&) = delete;
    ShopDriver& operator=(const ShopDriver&) = delete;

    static engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

    // The program started in the shop: its first frame, in which the shop fills its grid,
    // then the entries' first frame.
    void Open() {
        game.harness.LoadScene(CharacterScene::kName);
        game.harness.Step(2);
    }

    CharacterHandler& Shop() const { return *game.harness.FindFirstOfType<CharacterHandler>(); }
    engine::SceneObject& Entry(int index) const {
        return *game.harness.FindObject("ContentGrid")->Child(static_cast<std::size_t>(index));
    }
    CharacterInfo& Info(int index) const { return *Entry(index).GetComponent<CharacterInfo>(); }
    void TapEntry(int index) {
        game.TapAt(engine::UiLayout::FrameOf(Entry(index)).rect.Center());
        game.harness.Step();  // the release, which fires it
    }
    bool Press(const std::string& button) { return game.Press(button); }
    bool Shown(const std::string& name) const { return game.harness.FindObject(name)->ActiveInHierarchy(); }
    std::string Text(const std::string& name) const {
        return game.harness.FindObject(name)->GetComponent<engine::UiText>()->Text();
    }

    const engine::SpriteRenderer& Preview() const { return *Shop().selectedKnife; }
    engine::Color Background(int index) const { return Entry(index).GetComponent<engine::UiImage>()->GetColor(); }
    engine::Color KnifeTint(int index) const { return Info(index).knifeImg->GetColor(); }
    // A badge ("LockBadge", "EquippedBadge") of a grid entry, shown.
    bool Badge(int index, const char* badge) const { return Entry(index).Find(badge)->ActiveSelf(); }
    bool UnlockInteractable() const {
        return game.harness.FindObject("UnlockBtn")->GetComponent<engine::UiButton>()->Interactable();
    }
    int Coins() const { return QuillmereGames::CoinManager::Instance()->Coins(); }

    // One-shots the recorder heard of a clip.
    std::size_t Heard(const std::string& clip) const {
        std::size_t count = 0;
        for (const engine::RecordedAudioCall& call : audio->Calls())
            count += call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == clip;
        return count;
    }

    GameplayDriver game;
    engine::RecordingAudioBackend* audio = nullptr;
};

} // namespace scenes::test
