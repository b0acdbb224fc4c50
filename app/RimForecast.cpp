#include "app/RimForecast.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "field/DynamicKnifeController.h"
#include "field/FinishTag.h"
#include "field/TargetController.h"
#include "game/GameManager.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr double kSpeedWindow = 0.1;
constexpr float kDegreesPerRadian = 57.29578f;

// What the eye watches on the target: the objects on its rim, which stop a knife.
bool OnRim(const SceneObject& object) { return object.ActiveInHierarchy() && object.HasTag(kFinishTag); }

// p turned about c by degrees, counter-clockwise.
Vec2 TurnedAbout(Vec2 p, Vec2 c, float degrees) {
    const float a = degrees * 0.017453293f;
    const Vec2 d = p - c;
    return c + Vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

// The object's outline in the world, as its collider draws it.
std::vector<Vec2> Outline(const SceneObject& object) {
    std::vector<Vec2> points;
    // Without either collider the outline stays empty, and Blocks then counts the object as out of
    // the way.
    if (auto* box = object.GetComponent<engine::BoxCollider>()) {
        const Vec2 h = box->Size() / 2;
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
            points.push_back(object.TransformPoint(corner));
    } else if (auto* edge = object.GetComponent<engine::EdgeCollider>()) {
        for (Vec2 point : edge->Points()) points.push_back(object.TransformPoint(point));
    }
    return points;
}

} // namespace

void RimForecast::Watch(GameManager& game) {
    if (watched_.Get() != &game) {
        Forget();
        watched_.Reset(&game);
    }
    if (!game.targetControl) return;  // no target to forecast
    const double now = engine::Time::SinceStart();
    const SceneObject& target = game.targetControl->Object();
    See(seen_, now, target.EulerAngles().z);
    for (const SceneObject* object : target.Children())
        if (OnRim(*object)) {
            const engine::Vec3 at = object->LocalPosition();
            See(slides_[object], now, std::atan2(at.y, at.x) * kDegreesPerRadian);
        }
}

void RimForecast::See(std::deque<Sight>& sights, double time, float angle) {
    if (!sights.empty()) {
        // The nearest turn to the last angle seen: no turn covers half a circle in a frame.
        const float last = sights.back().angle;
        angle = last + std::remainder(angle - last, 360.0f);
    }
    sights.push_back({time, angle});
    while (sights.size() > 2 && time - sights[1].time >= kSpeedWindow) sights.pop_front();
}

float RimForecast::Rate(const std::deque<Sight>& sights) {
    if (sights.size() < 2) return 0;
    const double span = sights.back().time - sights.front().time;
    return span > 0 ? static_cast<float>((sights.back().angle - sights.front().angle) / span) : 0;
}

float RimForecast::SeenSpeed() const { return Rate(seen_); }

bool RimForecast::ClearAfter(const GameManager& game, float ahead) const {
    const DynamicKnifeController* knife = game.CurrentKnife();
    if (!knife || !game.targetControl || !knife->boxCollider) return false;
    const SceneObject& target = game.targetControl->Object();
    const Vec2 centre = target.Position().xy();
    const float x = game.KnifePosition().x;
    const float half = knife->boxCollider->Size().x / 2 + kMargin;
    const float turn = SeenSpeed() * ahead;
    // An object seen sliding along the rim is seen to go on sliding.
    auto slide = [this, ahead](const SceneObject& object) {
        const auto seen = slides_.find(&object);
        return seen == slides_.end() ? 0.0f : Rate(seen->second) * ahead;
    };
    for (const SceneObject* object : target.Children())
        if (OnRim(*object) && Blocks(*object, centre, turn + slide(*object), x - half, x + half))
            return false;
    return true;
}

// An object blocks the path when, turned on, it lies in the knife's lane below the
// target's centre (above it, the target itself stops the knife first).
bool RimForecast::Blocks(const SceneObject& object, Vec2 centre, float turn, float left, float right) {
    std::vector<Vec2> outline = Outline(object);
    if (outline.empty()) return false;
    float low = 1e9f, high = -1e9f, bottom = 1e9f;
    for (Vec2 point : outline) {
        const Vec2 p = TurnedAbout(point, centre, turn);
        low = std::min(low, p.x);
        high = std::max(high, p.x);
        bottom = std::min(bottom, p.y);
    }
    // Compares whole extents, and touching counts: an object from 0.05 to 0.3 blocks a lane from
    // -0.1 to 0.1.
    return bottom < centre.y && high >= left && low <= right;
}
