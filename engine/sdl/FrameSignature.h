#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// A 64-bit digest (FNV-1a) of what a frame shows, to tell a frame that would look exactly
// like the last one shown from one that would not.
class FrameSignature {
public:
    void Add(const void* bytes, std::size_t count) {
        const auto* at = static_cast<const unsigned char*>(bytes);
        for (std::size_t i = 0; i < count; ++i) value_ = (value_ ^ at[i]) * 0x100000001b3ull;
    }
    template <class T>
    void Add(const T& plain) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &plain, sizeof(T));
        Add(bytes, sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

} // namespace engine
