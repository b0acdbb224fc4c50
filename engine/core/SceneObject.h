#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec3.h"

namespace engine {

class ObjectHost;
class Runtime;

// An object of a scene: a name, a tag, a layer, an active flag, a transform in a
// hierarchy, and components. Objects are made and destroyed through the Runtime (or the
// static helpers here, which use the current runtime); the runtime owns their memory.
//
// Transform: a local position (3D; z is depth), Euler angles in degrees (only z, about the
// axis out of the screen and counter-clockwise positive, turns in the plane; x and y are
// kept and add up the hierarchy but do not rotate) and a scale, relative to the parent.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // --- identity
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    std::shared_ptr<const LifeToken> Token() const { return token_; }
    Runtime& Owner() const { return *runtime_; }

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and every ancestor active, and not a template.
    bool ActiveInHierarchy() const;
    // Runs OnEnable/OnDisable below as the hierarchy's activity changes; deactivating ends
    // the sequences of every object that stops being active.
    void SetActive(bool active);
    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyed() const { return destroyed_; }
    bool SurvivesLoads() const;

    // --- hierarchy
    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // A descendant by path of names ("Panel/Button"); null when none.
    SceneObject* Find(std::string_view path) const;
    // Moves under a new parent (null: to the top). keepWorld keeps the world placement;
    // otherwise the local values stay and the world placement follows the new parent.
    // Refused with an error in the log, leaving everything as it was: a parent that is the
    // object itself or below it, a destroyed object or parent, a template parent for a live
    // object or a live parent for a template.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void PlaceAmongSiblings(int index);
    bool IsChildOf(const SceneObject& ancestor) const;

    // --- transform
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 world);
    // The product of the scales up the hierarchy.
    Vec3 WorldScale() const;
    // Turns about the screen axis by degrees (local).
    void Rotate(float degrees) { localEuler_.z += degrees; }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // The object's up direction (its local +y) in the world.
    Vec2 Up() const;

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for (in a
    // template: those inactive within the template).
    template <class T>
    T* FindInTree(bool includeInactive = false) const {
        if (!includeInactive && !ActiveForSearch()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (SceneObject* child : children_)
            if (T* found = child->FindInTree<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void FindAllInTree(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveForSearch()) return;
        GetComponents(out);
        for (SceneObject* child : children_) child->FindAllInTree(out, includeInactive);
    }
    template <class T>
    std::vector<T*> FindAllInTree(bool includeInactive = false) const {
        std::vector<T*> out;
        FindAllInTree(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- sequences (see Sequence.h)
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // --- the current runtime's object services
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(const SceneObject& original, Vec3 position, Vec3 euler, SceneObject* parent = nullptr);
    // At the end of the frame.
    static void Destroy(SceneObject* object);
    // After a delay of scaled seconds.
    static void Destroy(SceneObject* object, float delay);
    // At once: OnDisable and OnDestroy run inside this call.
    static void DestroyNow(SceneObject* object);
    static void SurviveLoads(SceneObject& object);

private:
    bool ActiveUpTheTree() const;
    bool ActiveForSearch() const;
    const char* ParentRefusal(const SceneObject* parent) const;
    friend class Runtime;
    SceneObject(Runtime& runtime, ObjectHost& host, std::string name, bool isTemplate);
    void Attach(std::unique_ptr<Component> component);
    void NotifyParentChanged();
    struct Affine;
    Affine WorldMatrix() const;

    Runtime* runtime_;
    ObjectHost* host_;  // the same runtime, as its objects see it
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_;
    bool destroyed_ = false;
    bool surviving_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

} // namespace engine
