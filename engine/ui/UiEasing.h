#pragma once

namespace engine {

// The curve a UI tween follows, from 0 at its start to 1 at its end. BackOut overshoots a
// little before it settles, for things that pop into place.
enum class UiEasing { Linear, QuadIn, QuadOut, QuadInOut, BackOut };

// The eased value of t, with t held to 0..1.
float Ease(UiEasing easing, float t);

} // namespace engine
