/*
 * Keeps one process-wide map from clip name to shared, read-only clip.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/core/ProcessPart.h"

namespace engine {
namespace {
// The clips, for the whole process; none after EngineContext::Reset().
struct HeldClips final : ProcessPart {
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    void Reset() override { clips.clear(); }
};
} // namespace

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& ClipLibrary::Entries() {
    static HeldClips held;
    return held.clips;
}

void ClipLibrary::Add(AudioClip clip) {
    // Copied first because the next line moves the clip away, name included. Adding a name again
    // replaces its entry, while holders of the old clip keep it alive.
    std::string name = clip.name;
    Entries()[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> ClipLibrary::Find(const std::string& name) {
    // Uses find because operator[] would insert a null entry for an unknown name.
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : it->second;
}

std::size_t ClipLibrary::Count() { return Entries().size(); }
void ClipLibrary::Clear() { Entries().clear(); }

} // namespace engine
