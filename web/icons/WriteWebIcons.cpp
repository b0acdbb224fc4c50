// rimshot-web-icons DIR: draws the page's icons with the art kit into DIR: icon-192.png and
// icon-512.png (the program's icon, for the web app manifest), icon-maskable-512.png and
// apple-touch-icon.png (180 pixels), whose night-blue backdrop fills the square so a system's
// mask may cut it to any shape with the icon whole inside its safe circle, and favicon-32.png.
// Exit status 0; 2 without DIR; 1, after a one-line error, when a file cannot be written.
#include <cstdio>
#include <string>

#include "art/ArtLibrary.h"
#include "art/Canvas.h"
#include "art/LinearGradient.h"
#include "art/Palette.h"
#include "art/RoundedRect.h"
#include "engine/render/PngWriter.h"

namespace {

// The share of a maskable icon's side its content may take: a mask keeps at least the circle
// of 80 % of the side, and the icon's corners may fall outside it.
constexpr float kMaskableContent = 0.8f;

// Straight-alpha `top` over the opaque `bottom`, with its top left corner at (x, y).
void DrawOver(engine::Picture& bottom, const engine::Picture& top, int x, int y) {
    for (int row = 0; row < top.height; ++row)
        for (int column = 0; column < top.width; ++column) {
            const std::uint8_t* from = &top.rgba[(static_cast<std::size_t>(row) * top.width + column) * 4];
            std::uint8_t* to = &bottom.rgba[(static_cast<std::size_t>(row + y) * bottom.width + column + x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + to[channel] * (255 - from[3]) + 127) / 255);
        }
}

engine::Picture FullBleed(int size) {
    art::Canvas canvas(size, size);
    const float side = static_cast<float>(size);
    canvas.Fill(art::RoundedRect(0, 0, side, side, 0),
                art::LinearGradient({0, 0}, {0, side}, art::Palette::Glow, art::Palette::NightBottom));
    engine::Picture picture = std::move(canvas).ToPicture("app_icon_full_bleed", 1);
    const int content = static_cast<int>(side * kMaskableContent + 0.5f);
    DrawOver(picture, art::ArtLibrary::AppIcon(content), (size - content) / 2, (size - content) / 2);
    return picture;
}

bool Write(const std::string& path, const engine::Picture& picture) {
    std::string error;
    if (engine::PngWriter::Write(path, picture.width, picture.height, picture.rgba.data(), &error)) return true;
    std::fprintf(stderr, "rimshot-web-icons: %s\n", error.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: rimshot-web-icons DIR\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    const bool written = Write(dir + "/icon-192.png", art::ArtLibrary::AppIcon(192)) &&
                         Write(dir + "/icon-512.png", art::ArtLibrary::AppIcon(512)) &&
                         Write(dir + "/icon-maskable-512.png", FullBleed(512)) &&
                         Write(dir + "/apple-touch-icon.png", FullBleed(180)) &&
                         Write(dir + "/favicon-32.png", art::ArtLibrary::AppIcon(32));
    return written ? 0 : 1;
}
