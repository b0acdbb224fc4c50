#pragma once

// The tag of every object a throw fails against: a stuck knife, a pre-stuck knife, an
// obstacle, the knife in flight itself. A coin is struck only by a solid one.
inline constexpr const char* kFinishTag = "Finish";
