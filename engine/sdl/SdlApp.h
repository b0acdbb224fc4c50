#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/BackgroundPause.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlInputMapper.h"
#include "engine/sdl/SdlVideo.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

class Runtime;

// The game in a window: SDL's video, the window (SdlWindow) and the frame loop around a
// runtime. Each frame it
// - waits until the frame is due at Time::TargetFrameRate (FramePacer) and holds scaled
//   time at 0 while the program is in the background (BackgroundPause);
// - in the frame's input stage, reads the window's events: pointer and keys into the
//   frame's input (SdlInputMapper), F11 toggles fullscreen, closing the window ends the loop;
// - in the frame's render stage, draws the frame (SdlFrameDrawer: backdrop, world, then the
//   overlays) and presents it; the first time, the log says "first frame shown". Nothing is
//   drawn while the window is minimised or hidden, nor a frame that would show the same
//   picture as the last one presented (a pause panel, a title with nothing moving); while
//   either lasts (the picture half a second), Run waits for an event instead of running 60
//   frames a second: a frame at least every 250 ms hidden, every 100 ms still.
//
// Other drawers join the frame through AddOverlay and draw their pictures through
// Textures() (see SdlFrameDrawer).
class SdlApp {
public:
    // Null when there is no display or no window can open; error then says why, in one line.
    static std::unique_ptr<SdlApp> Open(const SdlWindowSettings& settings, std::string& error);
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    SdlWindow& Window() { return *window_; }
    SdlFrameDrawer& Drawer() { return drawer_; }
    SdlTextureCache& Textures() { return drawer_.Textures(); }
    // Called with the renderer after the world, in the order added, every frame.
    void AddOverlay(SdlFrameDrawer::Overlay overlay) { drawer_.AddOverlay(std::move(overlay)); }
    // Told true when the program goes to the background and false when it comes back
    // (music pauses through this).
    void SetPauseCallback(std::function<void(bool paused)> callback) { pause_.SetCallback(std::move(callback)); }

    // Runs frames until the window closes, an EndRequest is made, or `frames` frames have been
    // run. The runtime's input source and render stage are this app's during the call.
    void Run(Runtime& runtime, std::optional<std::int64_t> frames = std::nullopt);

    // The frames this app has run; those of them presented, and those not presented since
    // the window already showed their picture; and those run with the game's time held at 0
    // (paused, in the background): a benchmark tells frames of play from frames that showed
    // nothing new by them.
    struct FrameTally {
        std::int64_t run = 0, presented = 0, unchanged = 0, held = 0;
    };
    const FrameTally& Tally() const { return tally_; }

    // For a loop the host drives (a browser page, which may never block): Attach makes the
    // runtime's input source and render stage this app's, then each Step runs one frame of
    // `delta` seconds, the background pause applied; Detach hands the stages back.
    void Attach(Runtime& runtime);
    void Step(Runtime& runtime, float delta);
    static void Detach(Runtime& runtime);

    // One window event's effect on the loop (focus, minimising, the background, closing,
    // F11), then its input; exposed so tests can feed events.
    void HandleEvent(const SDL_Event& event, InputState& input);
    bool QuitRequested() const { return quit_; }
    bool Paused() const { return pause_.Paused(); }

private:
    SdlApp(std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // With growsScreen (SdlWindowSettings): the screen grown to the window's aspect.
    void FollowWindowSize();
    void Rest();
    static void WaitForEvent(int milliseconds);

    static constexpr int kHiddenWaitMs = 250;
    static constexpr int kStillWaitMs = 100;
    static constexpr int kStillFramesBeforeRest = 30;
    static constexpr int kWaitSliceMs = 20;

    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<SdlWindow> window_;
    SdlFrameDrawer drawer_;
    SdlInputMapper input_;
    BackgroundPause pause_;
    FramePacer pacer_;
    bool quit_ = false;
    bool growsScreen_ = false;
    bool presented_ = false;
    bool hidden_ = false;     // minimised or hidden: nobody sees the window
    bool drawnLast_ = false;  // the last frame was drawn and presented
    int stillFrames_ = 0;     // frames in a row not drawn
    FrameTally tally_;
};

} // namespace engine
