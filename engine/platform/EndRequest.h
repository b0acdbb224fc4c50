#pragma once

namespace engine {

// A request to end the program through its normal shutdown, which the frame loops (the
// window's and the headless one) take at the end of the frame: the store closes, the window
// and the sound shut down, and the program exits with the status asked for. The terminal's
// hang-up, a termination and an interrupt (SIGHUP, SIGTERM, SIGINT) ask for 0 once
// CatchSignals has run; the program asks for its own status with Make.
class EndRequest {
public:
    // From now on those three signals make a request of status 0 instead of ending the
    // process at once. Call it before SDL starts, which then leaves them to these handlers.
    static void CatchSignals();
    // Asks to end with `status`; a later request keeps the first one's status.
    static void Make(int status);
    static bool Made();
    // The status asked for; 0 while none is made.
    static int Status();
};

} // namespace engine
