/*
 * Fills one static table of SDL_mixer function pointers from the name list, by linking or by
 * looking each name up, and hands out that table or the reason there is none.
 */
#include "engine/sdl/MixerLibrary.h"

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {

namespace {

struct Loaded {
    const MixerLibrary* library = nullptr;
    std::string error;
};

#if defined(__EMSCRIPTEN__)

Loaded Load() {
    static MixerLibrary linked;
#define RIMSHOT_MIXER_LINK(name) linked.name = &Mix_##name;
    RIMSHOT_MIXER_FUNCTIONS(RIMSHOT_MIXER_LINK)
#undef RIMSHOT_MIXER_LINK
    return {&linked, ""};
}

#else

constexpr const char* kFile = "libSDL2_mixer-2.0.so.0";

template <typename Function>
void Find(void* handle, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(dlsym(handle, name));
    // Only the first missing name is reported; one is enough for Load to refuse the whole table,
    // so callers need no null check for a single function.
    if (!into && error.empty()) error = std::string(kFile) + " has no " + name;
}

// The library stays open for the rest of the run.
Loaded Load() {
    void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {nullptr, dlerror()};
    static MixerLibrary opened;
    std::string error;
#define RIMSHOT_MIXER_FIND(name) Find(handle, "Mix_" #name, opened.name, error);
    RIMSHOT_MIXER_FUNCTIONS(RIMSHOT_MIXER_FIND)
#undef RIMSHOT_MIXER_FIND
    if (!error.empty()) return {nullptr, error};
    return {&opened, ""};
}

#endif

} // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    // The static is initialised once even when threads call together; a failed load is kept too
    // and not tried again.
    static const Loaded loaded = Load();
    if (error) *error = loaded.error;
    return loaded.library;
}

} // namespace engine
