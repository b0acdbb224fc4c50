/*
 * Forwards each call to the current runtime's frame input and keeps no state here, so UseUpKey
 * affects later readers in that frame.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

namespace engine {

bool Input::PointerPressed() { return Runtime::Current().FrameInput().PointerPressed(); }
Vec2 Input::PointerPosition() { return Runtime::Current().FrameInput().PointerPosition(); }
bool Input::KeyPressed(Key key) { return Runtime::Current().FrameInput().KeyPressed(key); }
void Input::UseUpKey(Key key) { Runtime::Current().FrameInput().UseUpKey(key); }

} // namespace engine
