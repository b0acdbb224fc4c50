#include "engine/sdl/AlsaMessages.h"

#include "engine/platform/Log.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)

void AlsaMessages::Quiet() {}

#else

namespace {

// ALSA's error handler and the call that sets it (alsa/error.h), reached at run time: SDL
// loads the library, the program need not link it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void Drop(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void AlsaMessages::Quiet() {
    if (Log::EchoesDebug()) return;
    // The library stays open, so the handler stays set for the rest of the run.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&Drop);
}

#endif

} // namespace engine
