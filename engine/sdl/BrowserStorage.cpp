#ifdef __EMSCRIPTEN__
#include "engine/sdl/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// A text field of Module.rimshotStorage, which the start-up script sets, in memory the
// caller frees.
EM_JS(char*, rimshot_storage_field, (const char* field), {
    var storage = Module.rimshotStorage || {problem: "the page's start-up script did not run"};
    return allocateUTF8(String(storage[UTF8ToString(field)] || ""));
});

std::string StorageField(const char* field) {
    char* text = rimshot_storage_field(field);
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

} // namespace

std::string BrowserStorage::Folder(std::string& problem) {
    problem = StorageField("problem");
    return problem.empty() ? StorageField("folder") : "";
}

} // namespace engine
#endif
