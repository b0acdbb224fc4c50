#pragma once

namespace sound {

// How the drums and the bass play a bar: driving four-on-the-floor, the same with a snare
// fill leading into the next section, or the lighter half-time of the breakdown.
enum class Groove { Drive, Fill, Break };

} // namespace sound
