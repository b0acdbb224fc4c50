#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA8 pictures (straight alpha, row 0 at the top) as PNG files, with no
// compression library: the image data is deflated with fixed Huffman codes and
// run-length matches, which shrinks the flat-coloured pictures of the game well.
class PngWriter {
public:
    // Writes the file; on failure returns false and, when given, fills error with why
    // (bad size, null pixels, a file that cannot be written).
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgba,
                      std::string* error = nullptr);
    // The bytes of the PNG file. Empty when the size is not positive or rgba is null.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* rgba);

    // The checksums of the format, exposed for tests and readers.
    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);
};

} // namespace engine
