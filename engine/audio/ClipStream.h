#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// A clip made as it plays rather than held whole (the background tune): its frames are
// written on demand, in the clip format, by the mixer's thread while the game runs on its own.
class ClipStream {
public:
    virtual ~ClipStream() = default;
    virtual std::size_t Frames() const = 0;
    // Makes ready what writing needs, so the first Read does not hold up the mixer; Read
    // does it too when it has not been done. From any thread, once.
    virtual void Prepare() const = 0;
    // Writes frames [from, from + count) of the clip, inside it, to out (2 * count samples,
    // interleaved left and right). From any thread.
    virtual void Read(std::size_t from, std::size_t count, std::int16_t* out) const = 0;
};

} // namespace engine
