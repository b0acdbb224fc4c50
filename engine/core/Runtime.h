#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameClock.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectHost.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Simulation.h"
#include "engine/platform/WallClock.h"

namespace engine {

// The runtime: owns every scene object, runs the frame loop and the scene loads, and holds
// the clocks, the input of the frame, the random source and the physics (a Simulation the
// physics module gives it, stepped at the fixed rate). One runtime
// is current at a time (the one made last and not yet destroyed); the static helpers of
// the engine (Time, Input, Random, Scenes, SceneObject::Create ...) use it.
//
// One frame, always in this order:
//  1. time advances (scaled by the time scale); input is sampled;
//  2. pending Start hooks;
//  3. zero or more fixed physics steps; after each, trigger contacts reach OnTriggerEnter
//     and sequences waiting for a physics step resume;
//  4. UI: pointer events reach buttons;
//  5. Update of every behaviour enabled on an active object, in the order they were added;
//  6. sequences whose wait is over resume, in the order they were started;
//  7. rendering (none headless);
//  8. delayed destructions that are due, the end-of-frame destruction queue, then a
//     requested scene load; destroyed objects' memory is released last.
// Every pass works on the lists as they stood when it began, so hooks may create and
// destroy objects freely; an object destroyed during a pass is skipped from then on.
class Runtime final : public ObjectHost {
public:
    using SceneBuilder = std::function<void(Runtime&)>;
    using Stage = std::function<void()>;
    using InputSource = std::function<void(InputState&)>;

    explicit Runtime(std::unique_ptr<WallClock> wallClock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys every object, surviving ones included, with their hooks.
    ~Runtime();

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // --- the frame
    void Frame(float unscaledDelta);
    void SetInputSource(InputSource source) { inputSource_ = std::move(source); }
    void SetUiStage(Stage stage) { uiStage_ = std::move(stage); }
    void SetRenderStage(Stage stage) { renderStage_ = std::move(stage); }

    // --- objects
    SceneObject& Create(std::string name, SceneObject* parent = nullptr) override;
    // Templates live outside the live hierarchy for the runtime's whole life (scene loads
    // keep them); children made under a template are templates too.
    SceneObject& CreateTemplate(std::string name);
    SceneObject* FindTemplate(const std::string& name) const;
    // The template of that name, built by `build` the first time it is asked for.
    SceneObject& TemplateNamed(const std::string& name, const std::function<void(SceneObject&)>& build);
    // A deep copy of an object or template (components copy their settings); its hooks run
    // inside this call.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr) override;
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, Vec3 euler, SceneObject* parent = nullptr) override;
    void Destroy(SceneObject* object) override;
    void Destroy(SceneObject* object, float delay) override;
    void DestroyNow(SceneObject* object) override;
    void SurviveLoads(SceneObject& object) override;

    // The first component of that type on a live object (active ones only unless asked).
    template <class T>
    T* FindFirstOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void FindAllOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroyed_ || (!includeInactive && !object->ActiveInHierarchy())) continue;
            object->GetComponents(out);
        }
    }
    // Objects not destroyed, surviving ones included, templates not.
    std::size_t LiveObjectCount() const;
    template <class F>
    void ForEachLiveObject(F&& visit) const {
        for (const auto& object : objects_)
            if (!object->destroyed_) visit(*object);
    }

    // --- sequences
    SequenceId StartSequence(SceneObject& owner, Sequence sequence) override;
    void StopSequence(SequenceId id) override;
    void StopSequencesOf(const SceneObject& owner) override;
    std::size_t RunningSequenceCount() const;

    // --- scenes, by name with an index in the build list (the order of registration)
    int RegisterScene(std::string name, SceneBuilder builder);
    // Loads happen at the end of the frame in which they were asked for. Unknown names
    // and indices are refused with an error in the log.
    bool RequestLoad(const std::string& name);
    bool RequestLoad(int index);
    // Builds a scene now (between frames: the first scene of a run, a test fixture).
    // Inside a frame, a load or a sequence step it is refused with an error and the load
    // is asked for instead.
    void LoadNow(const std::string& name);
    // Builds an unregistered scene now, as a fixture.
    void LoadFixture(const SceneBuilder& builder);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    int ActiveSceneIndex() const { return activeSceneIndex_; }
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    int SceneIndex(const std::string& name) const;

    // --- services
    FrameClock& Clock() override { return clock_; }
    InputState& FrameInput() { return input_; }
    RandomSource& Rng() { return random_; }
    WallClock& Wall() { return *wallClock_; }
    // The physics stepped at the fixed rate; none until the physics module gives one
    // (PhysicsWorld::Of).
    Simulation* Simulated() const { return simulation_.get(); }
    void Simulate(std::unique_ptr<Simulation> simulation) { simulation_ = std::move(simulation); }

private:
    friend class SceneObject;
    friend class Component;
    struct SequenceEntry {
        Sequence::Handle handle;
        SceneObject* owner;
        SequenceId id;
        bool running;
        bool dead;
    };
    struct DelayedDestroy {
        SceneObject* object;
        std::shared_ptr<const LifeToken> token;
        double at;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct Placement {
        Vec3 position;
        Vec3 euler;
    };

    SceneObject& NewObject(std::string name, SceneObject* parent, bool isTemplate);
    SceneObject& Copy(const SceneObject& original, SceneObject* parent, const Placement* placement);
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent);
    void Refresh(SceneObject& object) override;
    void RefreshTree(SceneObject& object) override;
    void Registered(Component& component) override;
    void Switched(SceneObject& object) override;
    std::shared_ptr<const LifeToken> TokenOf(const SceneObject& object) const override { return object.Token(); }
    void RunPendingStarts();
    void RunUpdates();
    void RunPhysicsSteps();
    bool IsDue(const Sequence::promise_type& promise) const;
    void ResumeWaiting(bool afterPhysicsStep);
    void Resume(std::size_t index);
    void KillSequence(SequenceEntry& entry);
    void EndOfFrame();
    void Build(const SceneBuilder& builder);
    void WakeWithAncestors(SceneObject& object);
    void PerformLoad(int index);
    void ReleaseDestroyed();
    void DestroyTree(SceneObject& object);

    FrameClock clock_;
    InputState input_;
    RandomSource random_;
    std::unique_ptr<WallClock> wallClock_;
    std::unique_ptr<Simulation> simulation_;
    InputSource inputSource_;
    Stage uiStage_;
    Stage renderStage_;

    std::vector<std::unique_ptr<SceneObject>> objects_;    // live objects, creation order
    std::vector<std::unique_ptr<SceneObject>> templates_;
    std::vector<Behaviour*> behaviours_;                    // order added; null once destroyed
    std::vector<Behaviour*> pendingStarts_;
    std::vector<SequenceEntry> sequences_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<SceneEntry> scenes_;
    SequenceId nextSequenceId_ = 1;
    bool building_ = false;
    bool busy_ = false;  // inside a frame, a load or a sequence step
    bool anyDestroyed_ = false;
    int pendingLoad_ = -1;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    Runtime* previous_ = nullptr;
};

} // namespace engine
