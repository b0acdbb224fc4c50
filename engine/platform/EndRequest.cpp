#include "engine/platform/EndRequest.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {
// Written by signal handlers, so of the only type they may write.
volatile std::sig_atomic_t made = 0;
volatile std::sig_atomic_t status = 0;

extern "C" void OnEndSignal(int) { made = 1; }
} // namespace

void EndRequest::CatchSignals() {
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) std::signal(signal, OnEndSignal);
}

void EndRequest::Make(int asked) {
    if (made) return;
    status = asked;
    made = 1;
}

bool EndRequest::Made() { return made != 0; }

int EndRequest::Status() { return made ? status : 0; }

} // namespace engine
