/*
 * Turns the bytes of a PNG file into RGBA pixels. Read loads the file and hands it to Decode,
 * which walks the chunks, takes the size and channel count from the header and joins the
 * compressed pieces. Inflate unpacks them into filtered rows, and Unfilter rebuilds the pixels
 * from those. While unpacking, the block functions and the Huffman codes pull from one shared bit
 * reader, so the order of their calls must be the order of the stream. A failure travels up as
 * false (or -1 from a Huffman code), and the outer steps put it into words.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::test {

// Reads the PNG files the golden-image tests compare against: 8-bit RGBA or RGB, not
// interlaced, any row filter, any deflate block type. Header-only so every test program
// and benchmark can use it. A file it cannot read answers false with the reason.
class PngDecoder {
public:
    // Four bytes a pixel, rows from the top down without padding, so the pixel at (x, y) starts at
    // (y * width + x) * 4.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    static bool Read(const std::string& path, Image& image, std::string& error) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return Fail(error, "cannot open " + path);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Decode(file, image, error);
    }

    // After a failure the image may already hold the header's width and height, while rgba is
    // written as the last step of a decode that succeeds. So go by the result, not by the size.
    // The error text is left alone on success.
    static bool Decode(const std::vector<std::uint8_t>& file, Image& image, std::string& error) {
        static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
        if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) return Fail(error, "not a PNG file");
        std::vector<std::uint8_t> compressed;
        int channels = 0;
        // Twelve bytes surround a chunk's data: a length, a type and a checksum of four bytes
        // each. The 13-byte header at offset 8 thus puts the next chunk at 8 + 12 + 13 = 33.
        for (std::size_t at = 8; at + 12 <= file.size();) {
            const std::uint32_t length = BigEndian(&file[at]);
            const std::string type(file.begin() + at + 4, file.begin() + at + 8);
            if (at + 12 + length > file.size()) return Fail(error, "a chunk runs past the end");
            const std::uint8_t* data = &file[at + 8];
            if (type == "IHDR") {
                image.width = static_cast<int>(BigEndian(data));
                image.height = static_cast<int>(BigEndian(data + 4));
                if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0)
                    return Fail(error, "only 8-bit RGBA or RGB without interlacing is read");
                channels = data[9] == 6 ? 4 : 3;
            } else if (type == "IDAT") {
                // One compressed stream may be split over several chunks at any byte, so the
                // pieces are joined here and unpacked after the loop.
                compressed.insert(compressed.end(), data, data + length);
            } else if (type == "IEND") {
                break;
            }
            at += 12 + length;
        }
        // Zero channels means that no header was met. A size too large for an int comes out
        // negative and is turned away here as well.
        if (channels == 0 || image.width <= 0 || image.height <= 0) return Fail(error, "no image header");
        std::vector<std::uint8_t> raw;
        // The 2 skips the zlib header in front of the deflate data. Inflate stops after the last
        // block, so what follows that block stays unread.
        if (compressed.size() < 2 || !Inflate(compressed, 2, raw)) return Fail(error, "broken image data");
        return Unfilter(raw, channels, image, error);
    }

private:
    static bool Fail(std::string& error, std::string why) {
        error = std::move(why);
        return false;
    }
    // The bytes are widened to unsigned before the shift, since a top byte of 128 or more would
    // otherwise be shifted into the sign bit of an int.
    static std::uint32_t BigEndian(const std::uint8_t* p) {
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

    // Reads from the lowest bit of each byte upward. Past the end it yields zeros and sets
    // overrun, which stays set, so callers may check it after a group of reads. It refers to the
    // data without owning it.
    struct Bits {
        const std::vector<std::uint8_t>& data;
        std::size_t at;
        int bit = 0;
        bool overrun = false;
        int One() {
            if (at >= data.size()) {
                overrun = true;
                return 0;
            }
            const int b = (data[at] >> bit) & 1;
            if (++bit == 8) {
                bit = 0;
                ++at;
            }
            return b;
        }
        // The first bit read is the lowest of the number: 1, 1, 0 gives 3. Huffman codes go the
        // other way, highest bit first, which is why Huffman::Decode shifts for itself.
        int Take(int count) {
            int value = 0;
            for (int i = 0; i < count; ++i) value |= One() << i;
            return value;
        }
    };

    // Canonical Huffman code from code lengths, decoded bit by bit.
    struct Huffman {
        std::array<int, 16> counts{};
        std::vector<int> symbols;
        // Sorts the symbols by code length and, within a length, by number. Lengths {2, 1, 3, 3}
        // give symbols {1, 0, 2, 3}. Lengths must lie in 0..15, as they index the arrays.
        explicit Huffman(const std::vector<int>& lengths) {
            for (int length : lengths) ++counts[length];
            // Length 0 marks an unused symbol; counting those would shift the offsets of all the
            // others.
            counts[0] = 0;
            std::array<int, 16> offsets{};
            for (int i = 1; i < 16; ++i) offsets[i] = offsets[i - 1] + counts[i - 1];
            symbols.resize(lengths.size());
            for (std::size_t s = 0; s < lengths.size(); ++s)
                if (lengths[s]) symbols[offsets[lengths[s]]++] = static_cast<int>(s);
        }
        // At each length, first is the lowest code of that length and index the place of its
        // symbol. With the lengths {2, 1, 3, 3} the bits 1, 1, 0 miss at length 1 (1 against first
        // 0, count 1) and at length 2 (3 against first 2, count 1), then match 6 at length 3,
        // where index is 2: symbol 2. A match can be built from the zeros read past the end, so
        // callers check overrun too.
        int Decode(Bits& bits) const {
            int code = 0, first = 0, index = 0;
            for (int length = 1; length < 16; ++length) {
                code |= bits.One();
                const int count = counts[length];
                if (code - first < count) return symbols[index + code - first];
                index += count;
                first = (first + count) << 1;
                code <<= 1;
                if (bits.overrun) return -1;
            }
            return -1;
        }
    };

    static bool Inflate(const std::vector<std::uint8_t>& data, std::size_t start, std::vector<std::uint8_t>& out) {
        Bits bits{data, start};
        for (bool last = false; !last;) {
            last = bits.One();
            const int type = bits.Take(2);
            if (type == 0) {
                // A stored block starts on a whole byte, so the rest of a half-read one is
                // dropped. When bit is 0 the reader already stands on the next byte.
                if (bits.bit) {
                    bits.bit = 0;
                    ++bits.at;
                }
                // Four bytes precede the stored data: the length, low byte first, and its
                // complement, which is stepped over.
                if (bits.at + 4 > data.size()) return false;
                const std::size_t length = data[bits.at] | (data[bits.at + 1] << 8);
                bits.at += 4;
                if (bits.at + length > data.size()) return false;
                out.insert(out.end(), data.begin() + bits.at, data.begin() + bits.at + length);
                bits.at += length;
            } else if (type == 1) {
                std::vector<int> lengths(288);
                for (int i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
                if (!Block(bits, Huffman(lengths), Huffman(std::vector<int>(30, 5)), out)) return false;
            } else if (type == 2) {
                if (!DynamicBlock(bits, out)) return false;
            } else {
                return false;
            }
            if (bits.overrun) return false;
        }
        return true;
    }

    // Reads a block that brings its own codes. A small code is read first, and with it the code
    // lengths of the two real ones, which come as one list: a run may cross from the literal part
    // into the distance part, so the list is split only when complete.
    static bool DynamicBlock(Bits& bits, std::vector<std::uint8_t>& out) {
        const int literals = bits.Take(5) + 257, distances = bits.Take(5) + 1, codes = bits.Take(4) + 4;
        static const int kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::vector<int> codeLengths(19);
        // The lengths arrive in the order of kOrder; those not sent stay 0, meaning unused.
        for (int i = 0; i < codes; ++i) codeLengths[kOrder[i]] = bits.Take(3);
        const Huffman lengthCode(codeLengths);
        std::vector<int> lengths;
        while (static_cast<int>(lengths.size()) < literals + distances) {
            const int symbol = lengthCode.Decode(bits);
            if (symbol < 0) return false;
            if (symbol < 16) {
                lengths.push_back(symbol);
                continue;
            }
            int repeat = 0, value = 0;
            // Symbol 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros and 18
            // writes 11 to 138.
            if (symbol == 16) {
                if (lengths.empty()) return false;
                value = lengths.back();
                repeat = 3 + bits.Take(2);
            } else {
                repeat = symbol == 17 ? 3 + bits.Take(3) : 11 + bits.Take(7);
            }
            lengths.insert(lengths.end(), repeat, value);
        }
        // A last run may overshoot the announced total; such a block is refused.
        if (static_cast<int>(lengths.size()) != literals + distances) return false;
        return Block(bits, Huffman({lengths.begin(), lengths.begin() + literals}),
                     Huffman({lengths.begin() + literals, lengths.end()}), out);
    }

    static bool Block(Bits& bits, const Huffman& literal, const Huffman& distance, std::vector<std::uint8_t>& out) {
        static const int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static const int kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                              193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static const int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            const int symbol = literal.Decode(bits);
            if (symbol < 0 || bits.overrun) return false;
            if (symbol < 256) {
                out.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) return true;
            // The fixed code also has symbols 286 and 287, which stand for no length and would
            // index past the tables.
            if (symbol - 257 >= 29) return false;
            // Symbol 266 is entry 9: base 13 and one extra bit, so a length of 13 or 14. The extra
            // bits must be taken before the distance code that follows them.
            const int length = kLengthBase[symbol - 257] + bits.Take(kLengthExtra[symbol - 257]);
            const int code = distance.Decode(bits);
            if (code < 0 || code >= 30) return false;
            const std::size_t back = static_cast<std::size_t>(kDistanceBase[code] + bits.Take(kDistanceExtra[code]));
            if (back > out.size()) return false;
            // Copies byte by byte because the source may overlap what is being written: a distance
            // of 1 with length 4 repeats the last byte four times.
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - back]);
        }
    }

    // Each raw row is one filter byte followed by stride bytes. The rows must be rebuilt from the
    // top, as a filter may refer to the finished bytes to the left and above.
    static bool Unfilter(const std::vector<std::uint8_t>& raw, int channels, Image& image, std::string& error) {
        const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
        if (raw.size() < (stride + 1) * image.height) return Fail(error, "too little image data");
        std::vector<std::uint8_t> pixels(stride * image.height);
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t filter = raw[y * (stride + 1)];
            const std::uint8_t* in = &raw[y * (stride + 1) + 1];
            std::uint8_t* row = &pixels[y * stride];
            const std::uint8_t* above = y > 0 ? row - stride : nullptr;
            for (std::size_t x = 0; x < stride; ++x) {
                // a is the same channel one pixel to the left, b the byte above and c the one
                // above a; beyond the picture's edge they count as 0.
                const int a = x >= static_cast<std::size_t>(channels) ? row[x - channels] : 0;
                const int b = above ? above[x] : 0;
                const int c = above && x >= static_cast<std::size_t>(channels) ? above[x - channels] : 0;
                int predicted = 0;
                switch (filter) {
                case 0: break;
                case 1: predicted = a; break;
                case 2: predicted = b; break;
                case 3: predicted = (a + b) / 2; break;
                case 4: {
                    // Picks the neighbour closest to a + b - c, ties going to a, then b. With a =
                    // 10, b = 20, c = 12 the target is 18, the gaps are 8, 2 and 6, and b wins.
                    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                    predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                    break;
                }
                default: return Fail(error, "unknown row filter");
                }
                // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
                row[x] = static_cast<std::uint8_t>(in[x] + predicted);
            }
        }
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        // RGB files have no alpha, so it is filled in as 255, opaque.
        for (std::size_t i = 0, n = static_cast<std::size_t>(image.width) * image.height; i < n; ++i)
            for (int k = 0; k < 4; ++k) image.rgba[i * 4 + k] = k < channels ? pixels[i * channels + k] : 255;
        return true;
    }
};

} // namespace engine::test
