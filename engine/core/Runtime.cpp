/*
 * Drives the frame loop and owns the scene objects, templates and running sequences. Hooks may
 * create, destroy or stop things while a list is being walked, so passes go by index, destruction
 * only marks entries or sets them to null, and ReleaseDestroyed does the erasing once a frame's or
 * load's passes are over. Refresh is where components wake and go live or idle; building_ holds it
 * back until a copied tree or a scene is whole. busy_ covers frames, loads, sequence steps and
 * teardown, and makes LoadNow fall back to a request that EndOfFrame carries out.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <utility>

#include "engine/core/Check.h"
#include "engine/core/EngineContext.h"
#include "engine/core/ScopedFlag.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// Slack in seconds for rounding in summed frame times: a wait due at 0.3 is over when the clock
// reads 0.29999999, not a frame later.
constexpr double kWaitTolerance = 1e-6;
ObjectHost*& Held() { return EngineContext::Get().runtime; }
} // namespace

// previous_ is read before Held() is overwritten, so the destructor can hand the slot back to the
// runtime that was current until now.
Runtime::Runtime(std::unique_ptr<WallClock> wallClock)
    : wallClock_(std::move(wallClock)), previous_(CurrentOrNull()) {
    Held() = this;
    // Seeds from the member, because the parameter was emptied by the move above.
    random_.Seed(static_cast<std::uint32_t>(wallClock_->TickCount()));
}

// Hooks run first, while every object's memory still exists; only then are frames, objects and
// templates freed. The simulation goes last, so it is still there while components are being
// destructed.
Runtime::~Runtime() {
    ScopedFlag busy(busy_);
    // Destroying a root takes its whole tree with it. The size is read again on each turn, so
    // roots that destroy hooks create are destroyed too.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (!objects_[i]->destroyed_ && !objects_[i]->parent_) DestroyNow(objects_[i].get());
    for (std::size_t i = 0; i < sequences_.size(); ++i) KillSequence(sequences_[i]);
    objects_.clear();
    templates_.clear();
    simulation_.reset();
    ENGINE_CHECK(Held() == this, "runtimes end in the reverse order of their making: destroy the newer runtime first");
    Held() = previous_;
}

Runtime& Runtime::Current() {
    Runtime* current = CurrentOrNull();
    ENGINE_CHECK(current, "no engine::Runtime exists: make one (a test: a headless harness or fixture) before "
                          "calling the engine's static helpers (Time, Input, Random, Scenes, SceneObject::Create ...)");
    return *current;
}

// The runtime is the one kind of object host.
Runtime* Runtime::CurrentOrNull() { return static_cast<Runtime*>(Held()); }

// --- objects

SceneObject& Runtime::NewObject(std::string name, SceneObject* parent, bool isTemplate) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, *this, std::move(name), isTemplate));
    // The reference stays good after the move and when the list grows, since the list holds
    // pointers and the object itself does not move.
    SceneObject& ref = *object;
    (isTemplate ? templates_ : objects_).push_back(std::move(object));
    if (parent) ref.SetParent(parent, false);
    return ref;
}

// A child takes its kind from its parent: under a template it becomes a template and wakes no
// hooks.
SceneObject& Runtime::Create(std::string name, SceneObject* parent) {
    bool isTemplate = parent && parent->isTemplate_;
    SceneObject& object = NewObject(std::move(name), parent, isTemplate);
    if (!isTemplate) Refresh(object);
    return object;
}

SceneObject& Runtime::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

// Only root templates count, and a child with the same name is passed over. If two roots share a
// name, the one made first is found.
SceneObject* Runtime::FindTemplate(const std::string& name) const {
    for (const auto& t : templates_)
        if (!t->destroyed_ && !t->parent_ && t->name_ == name) return t.get();
    return nullptr;
}

SceneObject& Runtime::TemplateNamed(const std::string& name, const std::function<void(SceneObject&)>& build) {
    if (SceneObject* existing = FindTemplate(name)) return *existing;
    SceneObject& made = CreateTemplate(name);
    // The template is already listed while it is built, so asking for the same name inside build
    // returns the unfinished one instead of recursing.
    build(made);
    return made;
}

// The copy is live even when the original is a template. Objects are appended depth first: a root
// with children A and B, where A has a child A1, adds root, A, A1, B. Copy relies on this to wake
// parents before their children.
SceneObject& Runtime::CopyTree(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = NewObject(original.name_, nullptr, false);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localEuler_ = original.localEuler_;
    copy.localScale_ = original.localScale_;
    if (parent) {
        copy.parent_ = parent;
        parent->children_.push_back(&copy);
    }
    for (const auto& component : original.components_) copy.Attach(component->Clone());
    for (const SceneObject* child : original.children_) CopyTree(*child, &copy);
    return copy;
}

SceneObject& Runtime::Instantiate(const SceneObject& original, SceneObject* parent) {
    return Copy(original, parent, nullptr);
}

SceneObject& Runtime::Instantiate(const SceneObject& original, Vec3 position, Vec3 euler, SceneObject* parent) {
    const Placement placement{position, euler};
    return Copy(original, parent, &placement);
}

// The copy is whole and in place before any of it wakes, so its Awake hooks can find
// their references in their own hierarchy.
SceneObject& Runtime::Copy(const SceneObject& original, SceneObject* parent, const Placement* placement) {
    // Everything appended to objects_ from this index on belongs to the copy.
    const std::size_t first = objects_.size();
    // The old value is kept because a copy may be made inside a scene builder or another copy. The
    // flag then stays set, and the outermost caller does the waking.
    const bool building = std::exchange(building_, true);
    SceneObject& copy = CopyTree(original, nullptr);
    if (parent) copy.SetParent(parent, false);
    // Placed after parenting, so the given position and angles replace those copied from the
    // original.
    if (placement) {
        copy.SetPosition(placement->position);
        copy.SetEulerAngles(placement->euler);
    }
    // Must come before the loop below, as Refresh returns at once while building_ is set.
    building_ = building;
    if (!building_)
        for (std::size_t i = first; i < objects_.size(); ++i) Refresh(*objects_[i]);
    return copy;
}

// Only queues, so the object stays live until the end of the frame. Queuing it twice is harmless,
// because DestroyNow ignores an object already destroyed.
void Runtime::Destroy(SceneObject* object) {
    if (object && !object->destroyed_) destroyQueue_.push_back(object);
}

// The token outlives the object, so EndOfFrame can tell that the object was destroyed earlier
// without touching its freed memory. With a delay of 2 at time 10 the object goes at the end of
// the first frame that reaches 12.
void Runtime::Destroy(SceneObject* object, float delay) {
    if (object && !object->destroyed_) delayedDestroys_.push_back({object, object->token_, clock_.Time() + delay});
}

// Runs the hooks now but leaves the memory in place until ReleaseDestroyed, so loops over objects_
// and pointers held by callers further up stay valid.
void Runtime::DestroyNow(SceneObject* object) {
    if (!object || object->destroyed_) return;
    if (object->parent_) {
        auto& siblings = object->parent_->children_;
        // Unlinked before any hook runs, so the surviving parent no longer lists it. The erase
        // relies on parent and child links always matching.
        siblings.erase(std::find(siblings.begin(), siblings.end(), object));
        object->parent_ = nullptr;
    }
    DestroyTree(*object);
    anyDestroyed_ = true;
}

// Marks the whole tree first, so hooks that look around see it as going; then OnDisable
// for every live component, then OnDestroy, parent before children.
void Runtime::DestroyTree(SceneObject& root) {
    // The list grows while it is walked, which gives level order: a root with children A and B,
    // where A has a child A1, yields root, A, B, A1.
    std::vector<SceneObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (SceneObject* child : tree[i]->children_) tree.push_back(child);
    for (SceneObject* o : tree) o->destroyed_ = true;
    for (SceneObject* o : tree) {
        StopSequencesOf(*o);
        for (std::size_t c = 0; c < o->components_.size(); ++c) {
            Component& component = *o->components_[c];
            if (!component.live_) continue;
            // Cleared before the hook, so nothing the hook triggers can send the component idle a
            // second time.
            component.live_ = false;
            component.OnGoIdle();
        }
    }
    for (SceneObject* o : tree) {
        for (std::size_t c = 0; c < o->components_.size(); ++c) {
            Component& component = *o->components_[c];
            // A component that never woke gets no OnDestroyed.
            if (component.awake_) component.OnDestroyed();
        }
        StopSequencesOf(*o);  // anything OnDestroy started
        // Cleared only after the object's own hooks, so a Ref to it, or to an object later in the
        // list, still resolves inside them.
        o->token_->alive = false;
        // Set to null rather than erased, because RunUpdates or RunPendingStarts may be walking
        // these lists by index.
        for (Behaviour*& b : behaviours_)
            if (b && &b->Object() == o) b = nullptr;
        for (Behaviour*& b : pendingStarts_)
            if (b && &b->Object() == o) b = nullptr;
    }
}

// Marks the root, since PerformLoad looks only at roots; the whole tree around the object is
// therefore kept.
void Runtime::SurviveLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->surviving_ = true;
}

std::size_t Runtime::LiveObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& o) { return !o->destroyed_; }));
}

// --- activity

void Runtime::Registered(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(behaviour);
}

// Brings each component in line with its object. OnWake runs once in a component's life, while
// OnGoLive and OnGoIdle run only on a change, so a repeated call does nothing. Switching an object
// off and on again gives OnGoIdle, then OnGoLive, with no second OnWake.
void Runtime::Refresh(SceneObject& object) {
    if (building_ || object.isTemplate_) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (object.destroyed_) return;
        Component& component = *object.components_[i];
        bool active = object.ActiveInHierarchy();
        if (active && !component.awake_) {
            component.awake_ = true;
            component.OnWake();
            // OnWake may have destroyed or deactivated the object, so both are looked at again
            // before the component goes live.
            if (object.destroyed_) return;
            active = object.ActiveInHierarchy();
        }
        bool shouldLive = active && component.enabled_;
        if (shouldLive && !component.live_) {
            component.live_ = true;
            // The search keeps a behaviour that is disabled and enabled again before its Start
            // from being queued twice.
            if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour && !behaviour->started_ &&
                std::find(pendingStarts_.begin(), pendingStarts_.end(), behaviour) == pendingStarts_.end())
                pendingStarts_.push_back(behaviour);
            component.OnGoLive();
        } else if (!shouldLive && component.live_) {
            component.live_ = false;
            component.OnGoIdle();
        }
    }
    // Sequences end when their object becomes inactive; disabling a component alone leaves them
    // running.
    if (!object.destroyed_ && !object.ActiveInHierarchy()) StopSequencesOf(object);
}

void Runtime::Switched(SceneObject& object) {
    if (!object.isTemplate_ && !object.destroyed_) Refresh(object);
}

// Parents come before children, whose activity depends on them.
void Runtime::RefreshTree(SceneObject& object) {
    Refresh(object);
    for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshTree(*object.children_[i]);
}

// --- sequences

SequenceId Runtime::StartSequence(SceneObject& owner, Sequence sequence) {
    // From here the runtime owns the coroutine frame, so the refusal below has to destroy it.
    Sequence::Handle handle = sequence.Release();
    if (!handle) return 0;
    if (owner.destroyed_ || !owner.ActiveInHierarchy()) {
        Log::Warning("a sequence was not started: its object \"" + owner.name_ + "\" is not active");
        handle.destroy();
        return 0;
    }
    SequenceId id = nextSequenceId_++;
    sequences_.push_back({handle, &owner, id, false, false});
    // The first step runs inside this call. A sequence that finishes in it still returns its id,
    // and stopping that id later does nothing. Ids start at 1, which leaves 0 to mean that none
    // was started.
    Resume(sequences_.size() - 1);
    return id;
}

// The handle is copied out because the step may start sequences and move the list. The index stays
// valid, as entries are erased only in ReleaseDestroyed, and busy_ keeps LoadNow from getting
// there during a step.
void Runtime::Resume(std::size_t index) {
    sequences_[index].running = true;
    Sequence::Handle handle = sequences_[index].handle;
    {
        ScopedFlag busy(busy_);
        handle.resume();
    }
    // The list may have grown during the step; find the entry again by position.
    SequenceEntry& entry = sequences_[index];
    entry.running = false;
    // The entry may have been marked dead during its own step; with running now false,
    // KillSequence can destroy the frame.
    if (entry.dead || handle.done()) {
        entry.dead = true;
        KillSequence(entry);
    }
}

// The entry lets go of the frame before destroying it: the destructors of the frame's
// locals may start sequences, which can move the list.
void Runtime::KillSequence(SequenceEntry& entry) {
    entry.dead = true;
    if (entry.running || !entry.handle) return;  // destroyed when its step returns
    std::exchange(entry.handle, {}).destroy();
}

void Runtime::StopSequence(SequenceId id) {
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i].id == id && !sequences_[i].dead) KillSequence(sequences_[i]);
}

void Runtime::StopSequencesOf(const SceneObject& owner) {
    // By index, since destroying a frame can append entries.
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (sequences_[i].owner == &owner && !sequences_[i].dead) KillSequence(sequences_[i]);
}

std::size_t Runtime::RunningSequenceCount() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                                  [](const SequenceEntry& e) { return !e.dead; }));
}

// Frame and step counts must be strictly past the recorded ones, so even a wait of zero seconds
// lasts until a later frame: with waitFrame 7 it resumes in frame 8 at the earliest.
bool Runtime::IsDue(const Sequence::promise_type& promise) const {
    switch (promise.waitKind) {
    case Sequence::WaitKind::Seconds:
        return clock_.FrameCount() > promise.waitFrame && clock_.Time() + kWaitTolerance >= promise.resumeAt;
    case Sequence::WaitKind::Frame: return clock_.FrameCount() > promise.waitFrame;
    case Sequence::WaitKind::PhysicsStep: return clock_.PhysicsStepCount() > promise.waitStep;
    case Sequence::WaitKind::None: break;
    }
    return false;
}

// One pass in the order the sequences were started: after a physics step those waiting
// for one, otherwise those waiting for time or a frame.
void Runtime::ResumeWaiting(bool afterPhysicsStep) {
    // Fixed up front, so sequences started during this pass are first considered in the next one.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceEntry& entry = sequences_[i];
        if (entry.dead || entry.running) continue;
        const auto& promise = entry.handle.promise();
        if ((promise.waitKind == Sequence::WaitKind::PhysicsStep) == afterPhysicsStep && IsDue(promise)) Resume(i);
    }
}

// --- the frame

void Runtime::Frame(float unscaledDelta) {
    ScopedFlag busy(busy_);
    clock_.Advance(unscaledDelta);
    wallClock_->AdvanceVirtual(clock_.UnscaledDeltaTime());
    input_.BeginFrame();
    if (inputSource_) inputSource_(input_);
    RunPendingStarts();
    RunPhysicsSteps();
    if (uiStage_) uiStage_();
    RunUpdates();
    ResumeWaiting(false);
    if (renderStage_) renderStage_();
    EndOfFrame();
}

void Runtime::RunPendingStarts() {
    const std::size_t count = pendingStarts_.size();  // enabled during this pass: next frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = pendingStarts_[i];
        // One that is not live keeps its place in the list, and a later frame starts it once it
        // is.
        if (!behaviour || !behaviour->live_) continue;  // started when it is first enabled
        pendingStarts_[i] = nullptr;
        // Set before Start, so a behaviour that switches itself off and on inside the hook is not
        // queued again.
        behaviour->started_ = true;
        behaviour->Start();
    }
    pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), nullptr), pendingStarts_.end());
}

void Runtime::RunPhysicsSteps() {
    for (int steps = clock_.TakePhysicsSteps(); steps > 0; --steps) {
        if (simulation_) simulation_->Step(FrameClock::kPhysicsStep);
        // Counted before resuming, because IsDue compares against this count. Steps count without
        // a simulation too, so waits for a physics step still end.
        clock_.CountPhysicsStep();
        ResumeWaiting(true);
    }
}

void Runtime::RunUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours_[i];
        // A behaviour enabled after this frame's RunPendingStarts has not started yet, so its
        // first Update comes next frame.
        if (behaviour && behaviour->live_ && behaviour->started_) behaviour->Update();
    }
}

void Runtime::EndOfFrame() {
    for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
        auto& due = delayedDestroys_[i];
        if (due.token->alive && clock_.Time() + kWaitTolerance >= due.at) {
            SceneObject* object = due.object;
            // The entry is finished with before the hooks run: they may schedule further delayed
            // destructions, which can move the list and leave due dangling. The null token also
            // marks the entry for removal below.
            due.token = nullptr;
            DestroyNow(object);
        }
    }
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.token || !d.token->alive; }),
                           delayedDestroys_.end());
    // Objects that hooks queue during this loop are destroyed in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) DestroyNow(destroyQueue_[i]);
    destroyQueue_.clear();
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Cleared before loading, so a load requested while the new scene is built or wakes is
        // kept for the next frame's end.
        pendingLoad_ = -1;
        PerformLoad(index);
    }
    ReleaseDestroyed();
}

void Runtime::ReleaseDestroyed() {
    // A dead entry that still has its handle is in the middle of a step and must stay until Resume
    // has destroyed the frame.
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                    [](const SequenceEntry& e) { return e.dead && !e.handle; }),
                     sequences_.end());
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    // Queued pointers to objects about to be freed must go before the memory does.
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                       [](SceneObject* o) { return o->destroyed_; }),
                        destroyQueue_.end());
    auto gone = [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; };
    // The remaining objects keep their creation order, which lookups and waking go by.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), gone), objects_.end());
    templates_.erase(std::remove_if(templates_.begin(), templates_.end(), gone), templates_.end());
}

// --- scenes

int Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

// Returns -1 for an unknown name. Where two scenes share a name the first registered is found, and
// the other can be reached only by its index.
int Runtime::SceneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Runtime::RequestLoad(const std::string& name) {
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("no scene is named \"" + name + "\"");
        return false;
    }
    // A later request in the same frame replaces this one.
    pendingLoad_ = index;
    return true;
}

bool Runtime::RequestLoad(int index) {
    if (index < 0 || index >= SceneCount()) {
        Log::Error("no scene has the build index " + std::to_string(index));
        return false;
    }
    pendingLoad_ = index;
    return true;
}

void Runtime::LoadNow(const std::string& name) {
    if (busy_) {
        Log::Error("LoadNow(\"" + name + "\") was called inside a frame, a load or a sequence step; the scene is "
                   "loaded at the end of a frame instead");
        RequestLoad(name);
        return;
    }
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("no scene is named \"" + name + "\"");
        return;
    }
    PerformLoad(index);
    // Frees what the new scene's own hooks destroyed while it was waking.
    ReleaseDestroyed();
}

// Adds to the objects already there instead of clearing them. The index is -1 because the scene is
// not in the build list.
void Runtime::LoadFixture(const SceneBuilder& builder) {
    activeSceneName_ = "fixture";
    activeSceneIndex_ = -1;
    Build(builder);
}

// The old scene's destroy hooks still see the old scene name and index. Both change before Build,
// so the builder and the waking objects see the new ones.
void Runtime::PerformLoad(int index) {
    ScopedFlag busy(busy_);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* object = objects_[i].get();
        if (!object->destroyed_ && !object->parent_ && !object->surviving_) DestroyNow(object);
    }
    // The old objects' memory is released before the new scene is built, so the two do not exist
    // side by side.
    ReleaseDestroyed();
    activeSceneName_ = scenes_[static_cast<std::size_t>(index)].name;
    activeSceneIndex_ = index;
    Build(scenes_[static_cast<std::size_t>(index)].builder);
}

// Objects of a scene wake only once all of it exists, in creation order, each after its
// ancestors (an object may have been given a parent made after it).
void Runtime::Build(const SceneBuilder& builder) {
    ScopedFlag busy(busy_);
    std::size_t first = objects_.size();
    building_ = true;
    builder(*this);
    building_ = false;
    for (std::size_t i = first; i < objects_.size(); ++i) WakeWithAncestors(*objects_[i]);
}

// If the object at index 5 was given the parent at index 8, waking 5 wakes 8 first. When Build's
// loop reaches 8, Refresh finds nothing changed and runs no hook again.
void Runtime::WakeWithAncestors(SceneObject& object) {
    if (object.parent_) WakeWithAncestors(*object.parent_);
    Refresh(object);
}

} // namespace engine
