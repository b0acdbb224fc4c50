/*
 * Turns an RGBA pixel buffer into the bytes of a PNG file and, through Write, stores them on disk.
 * Encode lays the rows out with a filter byte each, ZlibStream compresses them through Deflate and
 * appends the checksum of the uncompressed bytes, and PutChunk frames each part with its length
 * and CRC. The row stride handed down to Deflate has to count the filter byte, or its look one row
 * up would be off by a byte.
 */
#include "engine/render/PngWriter.h"

#include "engine/platform/ShownText.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Eight steps of the reflected CRC-32 polynomial, one per bit of the index: 128 shifts
            // right seven times to 1, and the eighth step gives 0xedb88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBigEndian(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An index rather than a pointer, since the inserts below may reallocate. It lies past the
    // length field, because the CRC covers the type and the data only.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}

// Deflate bit stream, least significant bit first; Huffman codes go in reversed.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            if (used_ == 0) out_.push_back(0);
            out_.back() |= static_cast<std::uint8_t>(((value >> i) & 1) << used_);
            used_ = (used_ + 1) & 7;
        }
    }
    void Code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        // Code 3 in 5 bits, 00011, becomes 11000, so that Bits, which sends the lowest bit first,
        // emits the code's top bit first.
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
        Bits(reversed, length);
    }

private:
    Bytes& out_;
    int used_ = 0;
};

// The fixed literal/length code of deflate.
void PutLiteral(BitWriter& bits, int symbol) {
    if (symbol < 144) bits.Code(0x30 + symbol, 8);
    else if (symbol < 256) bits.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280) bits.Code(symbol - 256, 7);
    else bits.Code(0xc0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                            33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

template <std::size_t N>
int CodeIndex(const std::array<int, N>& bases, int value) {
    int i = 0;
    while (i + 1 < static_cast<int>(N) && bases[i + 1] <= value) ++i;
    return i;
}

// Length 100 falls to base 99 at index 22: symbol 279, then the remainder 1 in 4 extra bits.
// Distance 2881 falls to base 2049, also index 22, with the remainder 832 in 10 bits. Remainders
// are plain numbers, so they go through Bits unreversed.
void PutMatch(BitWriter& bits, int length, int distance) {
    int li = CodeIndex(kLengthBase, length);
    PutLiteral(bits, 257 + li);
    bits.Bits(length - kLengthBase[li], kLengthExtra[li]);
    int di = CodeIndex(kDistanceBase, distance);
    bits.Code(di, 5);
    bits.Bits(distance - kDistanceBase[di], kDistanceExtra[di]);
}

// The compared stretch may run into the bytes being matched, as deflate allows: after one pixel,
// 36 more bytes of the same colour match at distance 4. The caller must keep distance no greater
// than at, or the index would fall before the start.
int MatchLength(const Bytes& data, std::size_t at, std::size_t distance) {
    int length = 0;
    while (length < 258 && at + length < data.size() && data[at + length] == data[at + length - distance])
        ++length;
    return length;
}

// One fixed-Huffman block. Matches are sought only at distance 4 (the previous pixel)
// and at one row up, which finds the runs and repeated rows that the pictures are made of.
Bytes Deflate(const Bytes& data, std::size_t rowBytes) {
    Bytes out;
    BitWriter bits(out);
    bits.Bits(1, 1);  // final block
    bits.Bits(1, 2);  // fixed Huffman codes
    std::size_t i = 0;
    while (i < data.size()) {
        int bestLength = 0;
        std::size_t bestDistance = 0;
        for (std::size_t distance : {std::size_t{4}, rowBytes}) {
            // Nothing lies before the first byte, and deflate reaches back 32768 bytes at most, so
            // from a width of 8192 pixels the row above is not tried.
            if (distance > i || distance > 32768) continue;
            int length = MatchLength(data, i, distance);
            if (length > bestLength) { bestLength = length; bestDistance = distance; }
        }
        // Three is the shortest length deflate can express.
        if (bestLength >= 3) {
            PutMatch(bits, bestLength, static_cast<int>(bestDistance));
            i += bestLength;
        } else {
            PutLiteral(bits, data[i++]);
        }
    }
    PutLiteral(bits, 256);
    return out;
}

Bytes ZlibStream(const Bytes& raw, std::size_t rowBytes) {
    Bytes out{0x78, 0x01};
    Bytes deflated = Deflate(raw, rowBytes);
    out.insert(out.end(), deflated.begin(), deflated.end());
    PutBigEndian(out, PngWriter::Adler32(raw.data(), raw.size()));
    return out;
}

} // namespace

// The inversions at both ends cancel between calls, so an earlier result passed as crc continues
// it over the next bytes.
std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t PngWriter::Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Reducing at each byte keeps both sums within 16 bits; the single byte 97 gives a = b =
        // 98, so 0x00620062.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || rgba == nullptr) return {};
    std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    Bytes raw;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        const std::uint8_t* row = rgba + rowBytes * y;
        raw.insert(raw.end(), row, row + rowBytes);
    }
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", ZlibStream(raw, rowBytes + 1));
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::uint8_t* rgba,
                      std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (width <= 0 || height <= 0)
        return fail("PNG size must be positive, got " + std::to_string(width) + "x" + std::to_string(height));
    if (rgba == nullptr) return fail("PNG pixels are null");
    Bytes png = Encode(width, height, rgba);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail("cannot open '" + ShownText::Of(path) + "' for writing: " + std::strerror(errno));
    bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed
    // write. It runs even after a short write, which releases the file.
    bool closed = std::fclose(file) == 0;
    if (!written || !closed) return fail("cannot write " + path);
    return true;
}

} // namespace engine
