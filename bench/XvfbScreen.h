#pragma once
// The screen of a PrivateXServer kept in a folder (Xvfb's -fbdir): its file, an XWD image,
// mapped, so that the benchmark reads the pixels as the server draws them, without asking
// the server (which would add work and a round trip to what is timed).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class XvfbScreen {
public:
    // Null unless the folder holds a 32-bit screen.
    static std::optional<XvfbScreen> Map(const std::string& folder) {
        const int file = open((folder + "/Xvfb_screen0").c_str(), O_RDONLY);
        if (file < 0) return std::nullopt;
        struct stat status {};
        void* mapped = fstat(file, &status) == 0 ? mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ,
                                                         MAP_SHARED, file, 0)
                                                  : MAP_FAILED;
        close(file);
        if (mapped == MAP_FAILED) return std::nullopt;
        XvfbScreen screen(static_cast<const std::uint8_t*>(mapped), static_cast<std::size_t>(status.st_size));
        // The header's fields are big-endian 32-bit words: its size, the image's width and
        // height, bits per pixel, bytes per line, and the colours that follow it.
        const std::size_t header = screen.Word(0), colours = screen.Word(19);
        screen.width_ = static_cast<int>(screen.Word(4));
        screen.height_ = static_cast<int>(screen.Word(5));
        screen.stride_ = screen.Word(12);
        screen.pixels_ = header + colours * 12;
        if (screen.Word(11) != 32 || screen.pixels_ + screen.stride_ * static_cast<std::size_t>(screen.height_) > screen.size_)
            return std::nullopt;
        return screen;
    }
    XvfbScreen(XvfbScreen&& other) noexcept : base_(other.base_), size_(other.size_), width_(other.width_),
                                              height_(other.height_), stride_(other.stride_), pixels_(other.pixels_) {
        other.base_ = nullptr;
    }
    XvfbScreen(const XvfbScreen&) = delete;
    XvfbScreen& operator=(const XvfbScreen&) = delete;
    XvfbScreen& operator=(XvfbScreen&&) = delete;
    ~XvfbScreen() {
        if (base_) munmap(const_cast<std::uint8_t*>(base_), size_);
    }

    // The pixels of `rect` (inside the screen), row after row.
    std::vector<std::uint8_t> Copy(const ScreenRect& rect) const {
        std::vector<std::uint8_t> copy(static_cast<std::size_t>(rect.width) * rect.height * 4);
        const std::size_t row = static_cast<std::size_t>(rect.width) * 4;
        for (int y = 0; y < rect.height; ++y)
            std::memcpy(copy.data() + row * y, base_ + pixels_ + stride_ * (rect.y + y) + rect.x * 4u, row);
        return copy;
    }
    bool Holds(const ScreenRect& rect) const {
        return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= width_ &&
               rect.y + rect.height <= height_;
    }

private:
    XvfbScreen(const std::uint8_t* base, std::size_t size) : base_(base), size_(size) {}
    std::size_t Word(int index) const {
        if ((static_cast<std::size_t>(index) + 1) * 4 > size_) return 0;
        const std::uint8_t* at = base_ + index * 4;
        return (std::size_t{at[0]} << 24) | (std::size_t{at[1]} << 16) | (std::size_t{at[2]} << 8) | at[3];
    }

    const std::uint8_t* base_;
    std::size_t size_;
    int width_ = 0, height_ = 0;
    std::size_t stride_ = 0, pixels_ = 0;
};

} // namespace bench
