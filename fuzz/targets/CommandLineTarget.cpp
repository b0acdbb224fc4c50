/*
 * Splits the input into arguments, parses them twice and judges the first result. A result with an
 * error goes to the wording check, any other to the range checks. The first broken rule comes back
 * as text; an empty string means none was broken.
 */
#include "fuzz/targets/CommandLineTarget.h"

#include <algorithm>
#include <vector>

#include "app/CommandLine.h"

namespace fuzz {

std::string CommandLineTarget::Check(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    // The <= keeps a last empty argument: "a\n" gives "a" and "", and an empty input gives one
    // empty argument.
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        args.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    const CommandLine::Result result = CommandLine::Parse(args);
    if (CommandLine::Parse(args).error != result.error) return "the same arguments parse differently";
    return result.error.empty() ? CheckOptions(result.options) : CheckError(result.error);
}

std::string CommandLineTarget::CheckError(const std::string& error) {
    // Read as unsigned, bytes from 0x80 up are not taken for control characters; as negative chars
    // they would be below 0x20.
    for (unsigned char c : error)
        if (c < 0x20 || c == 0x7f) return "the error holds a control character: " + error;
    // rfind from position 0 matches only at the very start of the error.
    for (const char* opening : {"unknown option '", "option '", "bad value '"})
        if (error.rfind(opening, 0) == 0) return "";
    return "the error names no option or argument: " + error;
}

std::string CommandLineTarget::CheckOptions(const Options& options) {
    const DesktopOptions& desktop = options.desktop;
    if (options.frames && *options.frames < 1) return "frames below 1";
    if (options.stages && *options.stages < 1) return "stages below 1";
    // A frame to capture at is accepted only together with a screenshot.
    if (desktop.atFrame && (*desktop.atFrame < 1 || desktop.screenshot.empty())) return "a bad --at-frame taken";
    if (options.frames && !desktop.screenshot.empty()) return "--frames taken with --screenshot";
    if (desktop.width < 1 || desktop.width > 16384 || desktop.height < 1 || desktop.height > 16384)
        return "a window size out of range";
    return "";
}

} // namespace fuzz
