/*
 * Installs the build into a temporary prefix with cmake, compares the files found there with an
 * exact set, runs the installed program, then deletes what the manifest lists and checks that no
 * file is left. Two more tests run the metainfo and the desktop entry through their validators and
 * skip that step where the tool is missing. Commands go through Shell, which overwrites the same
 * "output" file in the test's folder on each call, so a result has to be read before the next
 * command runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PreferenceStoreTestFolder;

// The program must sit at the top of the build tree: this folder is handed to cmake --install and
// is also where the manifest is looked for.
const fs::path kBuild = fs::path(RIMSHOT_BINARY).parent_path();
const fs::path kEntry = fs::path(RIMSHOT_SOURCE_DIR) / "packaging" / "rimshot.desktop";

// A command through the shell, its output into a file of the folder; its exit status.
int Shell(const std::string& command, const PreferenceStoreTestFolder& folder) {
    // The / binds tighter than +, so the file's path is built first and then quoted. Both streams
    // go to that file, which is why failures can print it.
    const int status = std::system((command + " >'" + folder / "output" + "' 2>&1").c_str());
    // std::system returns a wait status and not the exit code: on Linux an exit with 1 arrives as
    // 256. A command ended by a signal gives -1, which no check for 0 accepts.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG's header chunk, which follows the 8-byte signature.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
    // PNG stores numbers with the high byte first: 00 00 02 00 gives 512. The cast keeps bytes
    // from 0x80 up from being sign-extended over the bits already collected, and at() throws on a
    // file cut short.
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    // The 8-byte signature, 4 bytes of chunk length and the 4 letters IHDR put the width at 16 and
    // the height at 20.
    return {word(16), word(20)};
}

// Folders are left out, so empty ones do not count. The iterator throws if the folder itself does
// not exist.
std::set<std::string> FilesUnder(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(entry.path().string());
    return files;
}

// Installs the default component only, so the manifest of this run is a file of its own
// (install_manifest_Unspecified.txt) and a user's install_manifest.txt stays theirs.
TEST(Install, PutsTheProgramItsEntryAndItsIconsUnderThePrefixAndItsManifestUninstallsThem) {
    PreferenceStoreTestFolder folder;
    const fs::path prefix = folder / "prefix";
    ASSERT_EQ(Shell("cmake --install '" + kBuild.string() + "' --prefix '" + prefix.string() + "' --component Unspecified",
                  folder),
              0)
        << PreferenceStoreTestFolder::Read(folder / "output");

    const fs::path program = prefix / "bin" / "rimshot";
    ASSERT_TRUE(fs::exists(program));
    EXPECT_EQ(Shell("'" + program.string() + "' --version", folder), 0);
    EXPECT_EQ(PreferenceStoreTestFolder::Read(folder / "output"), std::string("rimshot ") + RIMSHOT_VERSION + "\n");

    const fs::path entry = prefix / "share" / "applications" / "rimshot.desktop";
    EXPECT_EQ(PreferenceStoreTestFolder::Read(entry.string()), PreferenceStoreTestFolder::Read(kEntry.string()));

    // Grows along with the checks below and is then used twice, against the files on disk and
    // against the manifest, so a newly installed file must be added here too.
    std::set<std::string> expected{program.string(), entry.string()};
    for (std::uint32_t size : {64u, 128u, 256u, 512u}) {
        const std::string side = std::to_string(size);
        const fs::path icon = prefix / "share" / "icons" / "hicolor" / (side + "x" + side) / "apps" / "rimshot.png";
        ASSERT_TRUE(fs::exists(icon)) << icon;
        // The size in the picture must match the folder it is filed under, since a desktop picks
        // icons by that folder name.
        EXPECT_EQ(PngSize(PreferenceStoreTestFolder::Read(icon.string())), std::make_pair(size, size)) << icon;
        expected.insert(icon.string());
    }
    const fs::path manual = prefix / "share" / "man" / "man6" / "rimshot.6.gz";
    const fs::path share = prefix / "share";
    for (const fs::path& file : {manual, share / "metainfo" / "com.quillmere.rimshot.metainfo.xml",
                                 share / "doc" / "rimshot" / "copyright", share / "doc" / "rimshot" / "changelog.gz"}) {
        EXPECT_TRUE(fs::exists(file)) << file;
        expected.insert(file.string());
    }
    EXPECT_EQ(FilesUnder(prefix), expected) << "nothing else is installed";
    // The manual page is the program's --help and the README's keys and files.
    ASSERT_EQ(Shell("gzip -dc '" + manual.string() + "'", folder), 0);
    const std::string page = PreferenceStoreTestFolder::Read(folder / "output");
    // These are pieces of roff source as stored in the file, so an option's hyphens appear as \-
    // and bold text sits between \fB and \fR.
    for (const char* text : {".TH RIMSHOT 6", "\\fB\\-\\-data\\-dir DIR\\fR\nkeep the saved progress in DIR",
                             "\\fB\\-\\-at\\-frame N\\fR", ".SH KEYS\nSpace, Enter or Up throws",
                             ".SH FILES\nThe game keeps its progress in \\fBprefs.sqlite3\\fR"})
        EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;

    const fs::path manifest = kBuild / "install_manifest_Unspecified.txt";
    std::istringstream listed(PreferenceStoreTestFolder::Read(manifest.string()));
    std::set<std::string> inManifest;
    for (std::string line; std::getline(listed, line);) inManifest.insert(line);
    // Compared as plain strings in sets: the order of the manifest does not matter, but the
    // spelling of each path does.
    EXPECT_EQ(inManifest, expected);
    ASSERT_EQ(Shell("xargs rm < '" + manifest.string() + "'", folder), 0);
    // rm takes away the files and leaves their folders standing, which FilesUnder ignores.
    EXPECT_TRUE(FilesUnder(prefix).empty());
}

TEST(Install, TheMetainfoIsValid) {
    // The shell's command -v succeeds when the tool is found; a machine without it skips the test
    // instead of failing it.
    if (std::system("command -v appstreamcli >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "appstreamcli is not installed (Debian package appstream)";
    PreferenceStoreTestFolder folder;
    const fs::path metainfo = fs::path(RIMSHOT_SOURCE_DIR) / "packaging" / "com.quillmere.rimshot.metainfo.xml";
    EXPECT_EQ(Shell("appstreamcli validate --no-net --pedantic '" + metainfo.string() + "'", folder), 0)
        << PreferenceStoreTestFolder::Read(folder / "output");
}

TEST(Install, TheDesktopEntryIsValidAndNamesTheGameCategories) {
    const std::string text = PreferenceStoreTestFolder::Read(kEntry.string());
    // The newline is part of the text, so the value must end there: "Exec=rimshot --windowed"
    // would not match. These checks come before the skip and so run without the validator too.
    for (const char* line : {"Exec=rimshot\n", "Icon=rimshot\n", "Type=Application\n", "Categories=Game;ArcadeGame;\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
    PreferenceStoreTestFolder folder;
    EXPECT_EQ(Shell("desktop-file-validate '" + kEntry.string() + "'", folder), 0)
        << PreferenceStoreTestFolder::Read(folder / "output");
    // Read separately because a validator can print warnings and still exit with 0.
    EXPECT_EQ(PreferenceStoreTestFolder::Read(folder / "output"), "") << "no warnings either";
}

} // namespace
} // namespace app::test
