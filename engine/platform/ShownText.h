#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A path, an argument or a stored value as a message quotes it: control characters as \xNN,
// so that the message stays one line of plain text whatever the value holds, and a long value
// cut after `limit` bytes (never inside a UTF-8 character) with its full length said.
class ShownText {
public:
    static constexpr std::size_t kLimit = 256;
    static std::string Of(std::string_view text, std::size_t limit = kLimit);
};

} // namespace engine
