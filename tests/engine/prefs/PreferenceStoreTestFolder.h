/*
 * Gives each test a private folder on disk and cleans it up when the object goes out of scope.
 * Paths inside it are built by joining names, and the static helpers write and read whole files as
 * raw bytes.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class PreferenceStoreTestFolder {
public:
    PreferenceStoreTestFolder() {
        // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds
        // the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "rimshot-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~PreferenceStoreTestFolder() {
        std::error_code error;
        // Gives the owner full access back first, in case a test took it away. The error_code
        // overloads report failures without throwing out of the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path_, error);
    }
    // Not copyable, since a copy's destructor would remove the folder while the other still uses
    // it.
    PreferenceStoreTestFolder(const PreferenceStoreTestFolder&) = delete;
    PreferenceStoreTestFolder& operator=(const PreferenceStoreTestFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::string StoreFile() const { return *this / "prefs.sqlite3"; }

    static void Write(const std::string& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before Write returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& file) {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

} // namespace engine::test
