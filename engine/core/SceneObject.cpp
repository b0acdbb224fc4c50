/*
 * Keeps a tree of objects whose world placement, activity and survival of loads are worked out on
 * demand by walking parent links, so no cached value has to be invalidated. Points go through
 * Affine: WorldMatrix composes the local maps from the root down, and SetPosition runs the
 * parent's map backwards. World angles and scales are instead plain sums and products up the tree.
 * Activity changes, moves to a new parent and added components are passed on to the host, which
 * also handles sequences and the static helpers.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Angle.h"
#include "engine/core/ObjectHost.h"
#include "engine/platform/Log.h"

namespace engine {

// A 2D affine map with a depth: world = parent * translate * rotate(z) * scale.
struct SceneObject::Affine {
    float a = 1, b = 0, c = 0, d = 1;  // columns (a, c) and (b, d): x' = a x + b y
    float tx = 0, ty = 0, tz = 0;

    static Affine Local(Vec3 position, float degrees, Vec3 scale) {
        float r = degrees * kPi / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        // Scale acts before the turn: 90 degrees with scale (2, 1) gives a = 0, b = -1, c = 2, d =
        // 0 (nearly), so local (1, 0) lands at (0, 2) before the translation.
        return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y, position.z};
    }
    // The argument acts first and this map second, so a parent's map stands on the left. Depth
    // only adds up; scale and rotation leave it alone.
    Affine Then(const Affine& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                a * m.tx + b * m.ty + tx, c * m.tx + d * m.ty + ty, tz + m.tz};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 ApplyInverse(Vec2 p) const {
        float det = a * d - b * c;
        // A zero scale on x or y flattens the plane, so no inverse exists; the origin is returned
        // instead of dividing by zero.
        if (det == 0) return {};
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - b * y) / det, (-c * x + a * y) / det};
    }
};

SceneObject::SceneObject(Runtime& runtime, ObjectHost& host, std::string name, bool isTemplate)
    : runtime_(&runtime), host_(&host), name_(std::move(name)), isTemplate_(isTemplate) {}

// The token is shared and can outlive the object, so its holders can still read that the object is
// gone.
SceneObject::~SceneObject() { token_->alive = false; }

bool SceneObject::ActiveInHierarchy() const { return !isTemplate_ && !destroyed_ && ActiveUpTheTree(); }

// Looks at the active flags alone. ActiveForSearch needs this for templates, which
// ActiveInHierarchy reports as inactive whatever their flags.
bool SceneObject::ActiveUpTheTree() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool SceneObject::ActiveForSearch() const { return isTemplate_ ? ActiveUpTheTree() : ActiveInHierarchy(); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    host_->RefreshTree(*this);
}

// Only the root's flag counts; one set on an object further down has no effect while it has a
// parent.
bool SceneObject::SurvivesLoads() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->surviving_;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    for (SceneObject* child : children_) {
        if (child->destroyed_ || child->name_ != head) continue;
        if (head.size() == path.size()) return child;
        // For "Panel/Button" the head is 5 characters long and the search goes on from character
        // 6. A failed branch does not end the loop, so a second child named "Panel" is tried too.
        if (SceneObject* found = child->Find(path.substr(head.size() + 1))) return found;
    }
    return nullptr;
}

// Why a parent cannot be taken (a cycle, a tree that is going, a template mixed with live
// objects), or null when it can.
const char* SceneObject::ParentRefusal(const SceneObject* parent) const {
    if (!parent) return destroyed_ ? "it is destroyed" : nullptr;
    // IsChildOf starts at the parent and never matches the object itself, hence the separate test.
    if (parent == this || parent->IsChildOf(*this)) return "that is the object itself or below it";
    if (destroyed_ || parent->destroyed_) return "a destroyed object takes no part in a hierarchy";
    if (isTemplate_ != parent->isTemplate_) return "templates and live objects do not mix";
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (const char* refusal = ParentRefusal(parent)) {
        const std::string where = parent ? "under \"" + parent->name_ + "\"" : std::string("to the top");
        Log::Error("\"" + name_ + "\" cannot be moved " + where + ": " + refusal);
        return;
    }
    // World values are read through parent_, so they must be taken before the links change.
    Vec3 position = Position();
    Vec3 euler = EulerAngles();
    Vec3 scale = WorldScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (keepWorld) {
        Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 becomes local 3. Under a parent scale of 0 the
        // world value itself is kept as the local one.
        auto safeDiv = [](float v, float by) { return by == 0 ? v : v / by; };
        localScale_ = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)};
        SetEulerAngles(euler);
        SetPosition(position);
    }
    if (isTemplate_ || destroyed_) return;
    // The whole subtree hears of the move, inactive objects included, before the host refreshes
    // activity under the new parent.
    NotifyParentChanged();
    host_->RefreshTree(*this);
}

void SceneObject::NotifyParentChanged() {
    for (const auto& component : components_) component->OnParentChanged();
    for (SceneObject* child : children_) child->NotifyParentChanged();
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::PlaceAmongSiblings(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The range is that of the list without this object: among 3 siblings 2 remain, so index 5
    // becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject::Affine SceneObject::WorldMatrix() const {
    Affine local = Affine::Local(localPosition_, localEuler_.z, localScale_);
    return parent_ ? parent_->WorldMatrix().Then(local) : local;
}

Vec3 SceneObject::Position() const {
    Affine m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void SceneObject::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Affine p = parent_->WorldMatrix();
    // With an unrotated parent at (10, 0) and scale 2, world (14, 0) becomes local (2, 0).
    Vec2 local = p.ApplyInverse(world.xy());
    localPosition_ = {local.x, local.y, world.z - p.tz};
}

// The sum is not wrapped: 200 under 200 reads as 400.
Vec3 SceneObject::EulerAngles() const {
    Vec3 e = localEuler_;
    for (const SceneObject* o = parent_; o; o = o->parent_) e += o->localEuler_;
    return e;
}

void SceneObject::SetEulerAngles(Vec3 world) {
    Vec3 parentEuler = parent_ ? parent_->EulerAngles() : Vec3{};
    localEuler_ = world - parentEuler;
}

Vec3 SceneObject::WorldScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

Vec2 SceneObject::TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
Vec2 SceneObject::InverseTransformPoint(Vec2 world) const { return WorldMatrix().ApplyInverse(world); }

Vec2 SceneObject::Up() const {
    Affine m = WorldMatrix();
    // Column (b, d) is where local +y points; a negative y scale flips it and a zero one gives a
    // zero vector.
    return Vec2{m.b, m.d}.Normalized();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->host_ = host_;
    // The reference is taken before the move, which leaves the pointer null.
    Component& added = *component;
    components_.push_back(std::move(component));
    if (isTemplate_ || destroyed_) return;  // a destroyed object's components never run
    host_->Registered(added);
    host_->Refresh(*this);
}

SequenceId SceneObject::StartSequence(Sequence sequence) { return host_->StartSequence(*this, std::move(sequence)); }
void SceneObject::StopSequence(SequenceId id) { host_->StopSequence(id); }
void SceneObject::StopAllSequences() { host_->StopSequencesOf(*this); }

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) { return ObjectHost::Current().Create(std::move(name), parent); }
SceneObject& SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    return ObjectHost::Current().Instantiate(original, parent);
}
SceneObject& SceneObject::Instantiate(const SceneObject& original, Vec3 position, Vec3 euler, SceneObject* parent) {
    return ObjectHost::Current().Instantiate(original, position, euler, parent);
}
void SceneObject::Destroy(SceneObject* object) { ObjectHost::Current().Destroy(object); }
void SceneObject::Destroy(SceneObject* object, float delay) { ObjectHost::Current().Destroy(object, delay); }
void SceneObject::DestroyNow(SceneObject* object) { ObjectHost::Current().DestroyNow(object); }
void SceneObject::SurviveLoads(SceneObject& object) { ObjectHost::Current().SurviveLoads(object); }

} // namespace engine
