// rimshot-icons DIR SIZE...: draws the program's icon with the art kit at each size and
// writes it as DIR/<SIZE>x<SIZE>/apps/rimshot.png, the layout of an icon theme, for the
// install step. Exit status 0; 2 for bad arguments; 1, after a one-line error, when a file
// cannot be written.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/ArtLibrary.h"
#include "engine/render/PngWriter.h"

namespace {

constexpr int kLargestSize = 4096;

// A whole number of pixels in 1..kLargestSize, or 0.
int ParseSize(const char* text) {
    char* end = nullptr;
    const long size = std::strtol(text, &end, 10);
    return *text != '\0' && *end == '\0' && size >= 1 && size <= kLargestSize ? static_cast<int>(size) : 0;
}

bool WriteIcon(const std::filesystem::path& dir, int size, std::string& error) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = dir / (side + "x" + side) / "apps";
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot make " + folder.string() + ": " + made.message();
        return false;
    }
    const engine::Picture icon = art::ArtLibrary::AppIcon(size);
    return engine::PngWriter::Write((folder / "rimshot.png").string(), icon.width, icon.height, icon.rgba.data(), &error);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: rimshot-icons DIR SIZE...\n", stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = ParseSize(argv[i]);
        if (size == 0) {
            std::fprintf(stderr, "rimshot-icons: bad size '%s': expected 1 to %d\n", argv[i], kLargestSize);
            return 2;
        }
        std::string error;
        if (!WriteIcon(argv[1], size, error)) {
            std::fprintf(stderr, "rimshot-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
