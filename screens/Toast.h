#pragma once
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

namespace engine {
class SceneObject;
class UiText;
}

// A notice that comes over the screen for a few seconds and goes by itself: a heading and a
// line, one notice at a time in the order they were posted. It shows the daily missions done,
// the skins won from bosses and the achievements unlocked, as their managers queue them. Counts real time, so a paused game does not
// hold it. It lives across scene loads (the first made survives, a later one removes itself),
// so a notice outlasts the reload that ends a stage. References left empty are skipped.
class Toast : public engine::Cloneable<Toast, engine::Behaviour> {
public:
    static Toast* Instance() { return instance_.Get(); }

    static constexpr float kShownSeconds = 2.5f;

    engine::SceneObject* pill = nullptr;
    engine::UiText* headingTxt = nullptr;
    engine::UiText* lineTxt = nullptr;

    void Post(std::string heading, std::string line);
    bool Showing() const { return left_ > 0; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    inline static engine::OldestWins<Toast, engine::NewcomerRemoval::AtOnce> instance_;

    struct Notice {
        std::string heading, line;
    };
    void TakeMissionDone();
    void TakeSkinWon();
    void TakeAchievement();
    void ShowNext();

    std::deque<Notice> waiting_;
    float left_ = 0;
};
