#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Sound clips by name, filled once at start-up by the sound code. An unknown name
// answers null; playing null is silent.
class ClipLibrary {
public:
    static void Add(AudioClip clip);
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    static std::size_t Count();
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Entries();
};

} // namespace engine
