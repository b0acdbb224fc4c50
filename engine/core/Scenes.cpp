/*
 * Forwards each call to whichever runtime is current at that moment and keeps no state, so answers
 * follow a change of runtime.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Runtime.h"

namespace engine {

bool Scenes::Load(const std::string& name) { return Runtime::Current().RequestLoad(name); }
bool Scenes::Load(int buildIndex) { return Runtime::Current().RequestLoad(buildIndex); }
const std::string& Scenes::ActiveName() { return Runtime::Current().ActiveSceneName(); }
int Scenes::ActiveIndex() { return Runtime::Current().ActiveSceneIndex(); }
int Scenes::Count() { return Runtime::Current().SceneCount(); }

} // namespace engine
