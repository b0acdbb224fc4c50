#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

namespace engine {
class SceneObject;
}

// Tells the player on screen that progress is not being saved: when writing to the
// preference store starts failing (a full disk), the notice shows for a few seconds, once;
// play goes on meanwhile. Once saving works again, a later failure is told again. It lives
// across scene loads; its layout makes one only when none lives.
class SavingNotice : public engine::Cloneable<SavingNotice, engine::Behaviour> {
public:
    static constexpr const char* kText = "Progress is not being saved";
    // Seconds of real time the notice stays, paused or not.
    static constexpr float kShownSeconds = 4;

    static SavingNotice* Instance() { return instance_.Get(); }

    engine::SceneObject* notice = nullptr;  // the banner shown; skipped when empty

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    inline static engine::OldestWins<SavingNotice, engine::NewcomerRemoval::AtOnce> instance_;

    bool failing_ = false;
    float shownFor_ = 0;
};
