#pragma once
#include <memory>
#include <string>

namespace engine {

// SDL's video and events, started for the life of this object. A machine with no display is
// refused rather than run on one of SDL's drivers that show nothing, unless SDL_VIDEODRIVER
// names that driver (as tests do).
class SdlVideo {
public:
    // Null when there is no display to use; error then says why, in one line.
    static std::unique_ptr<SdlVideo> Start(std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

private:
    SdlVideo() = default;
};

} // namespace engine
