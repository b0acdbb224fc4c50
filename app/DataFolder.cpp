#include "app/DataFolder.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

DataFolder::Choice DataFolder::Pick(const std::string& dataDir) {
    return dataDir.empty() ? UsersOwn() : Given(dataDir);
}

DataFolder::Choice DataFolder::Given(const std::string& dataDir) {
    // What cannot be looked at (no permission) is left to the store, which says why it fails.
    std::error_code error;
    const fs::file_status status = fs::status(dataDir, error);
    if (!fs::exists(status) || fs::is_directory(status) || status.type() == fs::file_type::unknown)
        return {dataDir, "", ""};
    const char* what = fs::is_regular_file(status) ? "a file" : "not a folder";
    return {"", "--data-dir '" + dataDir + "' is " + what + "; give a folder (it is created if missing)", ""};
}

DataFolder::Choice DataFolder::UsersOwn() {
    char* path = SDL_GetPrefPath(kOrganisation, kApplication);
    if (!path) return {"", "", std::string("there is no user data folder (") + SDL_GetError() + ")"};
    Choice choice{path, "", ""};
    SDL_free(path);
    return choice;
}
