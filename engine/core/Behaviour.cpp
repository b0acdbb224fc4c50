/*
 * Passes sequence calls to the scene object and keeps Listen's subscriptions in step with the
 * enable and disable hooks.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/SceneObject.h"

namespace engine {

SequenceId Behaviour::StartSequence(Sequence sequence) { return Object().StartSequence(std::move(sequence)); }
void Behaviour::StopSequence(SequenceId id) { Object().StopSequence(id); }
void Behaviour::StopAllSequences() { Object().StopAllSequences(); }

void Behaviour::OnGoLive() {
    // An index stays valid if listenings_ grows during the loop.
    for (std::size_t i = 0; i < listenings_.size(); ++i) listenings_[i].subscribe();
    OnEnable();
}

void Behaviour::OnGoIdle() {
    OnDisable();
    for (std::size_t i = 0; i < listenings_.size(); ++i) listenings_[i].unsubscribe();
}

} // namespace engine
