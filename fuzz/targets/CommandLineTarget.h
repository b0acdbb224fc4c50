#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct Options;

namespace fuzz {

// The command line parser fed arbitrary arguments, one a line of the input: it always
// answers; an error is one line of printable text naming what was wrong; good options lie
// in their ranges. Answers what went wrong, or nothing.
class CommandLineTarget {
public:
    static std::string Check(const std::uint8_t* data, std::size_t size);

private:
    static std::string CheckError(const std::string& error);
    static std::string CheckOptions(const Options& options);
};

} // namespace fuzz
