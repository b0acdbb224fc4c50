#pragma once
#include <string>

namespace engine {

// The page's persistent folder. The page's start-up script (web/storage.js) mounts it on the
// browser's IndexedDB and loads what it holds before main() runs, and saves it again after
// every frame that wrote to a file in it; a save that fails (storage full) is shown on the
// page. Only in the Emscripten build.
class BrowserStorage {
public:
    // The folder; empty when the browser gave none (storage blocked or unreadable), with
    // `problem` saying why.
    static std::string Folder(std::string& problem);
};

} // namespace engine
