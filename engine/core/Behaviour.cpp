#include "engine/core/Behaviour.h"

#include "engine/core/SceneObject.h"

namespace engine {

SequenceId Behaviour::StartSequence(Sequence sequence) { return Object().StartSequence(std::move(sequence)); }
void Behaviour::StopSequence(SequenceId id) { Object().StopSequence(id); }
void Behaviour::StopAllSequences() { Object().StopAllSequences(); }

} // namespace engine
