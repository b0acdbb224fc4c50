#include "app/DataFolder.h"

#include "engine/platform/ShownText.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The variable's value when it is an absolute path; empty when it is unset, empty or relative.
std::string AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}
} // namespace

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
    return {"", "--data-dir '" + engine::ShownText::Of(dataDir) + "' is " + what + "; give a folder (it is created if missing)", ""};
}

DataFolder::Choice DataFolder::UsersOwn() {
    std::string dataHome = AbsoluteFrom("XDG_DATA_HOME");
    if (dataHome.empty()) {
        const std::string home = AbsoluteFrom("HOME");
        if (home.empty())
            return {"", "", "there is no user data folder (HOME is not an absolute path and XDG_DATA_HOME is not one either; "
                            "--data-dir DIR gives one)"};
        dataHome = home + "/.local/share";
    }
    return {(fs::path(dataHome) / kOrganisation / kApplication / "").string(), "", ""};
}
