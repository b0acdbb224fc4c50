#pragma once
#include <string>

namespace engine {

// Scene loading of the current runtime, the way game code asks for it. A load asked for
// during a frame happens at the end of that frame.
class Scenes {
public:
    static bool Load(const std::string& name);
    static bool Load(int buildIndex);
    static const std::string& ActiveName();
    static int ActiveIndex();
    static int Count();
};

} // namespace engine
