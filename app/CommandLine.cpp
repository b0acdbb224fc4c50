#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

struct Flag {
    const char* name;
    const char* value;  // null: the flag takes no value
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;
};

// A whole decimal integer in [low, high], nothing else.
bool ParseInteger(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty() || text.size() > 20) return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--help", nullptr, "show this help and exit", [](Options& o, const std::string&) { return o.help = true; }},
        {"--version", nullptr, "show the version and exit", [](Options& o, const std::string&) { return o.version = true; }},
        {"--headless", nullptr, "run without a window or sound, on a virtual clock, as fast as possible",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--data-dir", "DIR", "keep the saved progress in DIR instead of the user's data folder",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--frames", "N", "end after N frames (N >= 1)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, 1, std::numeric_limits<std::int64_t>::max(), n)) return false;
             o.frames = n;
             return true;
         }},
        {"--seed", "N", "seed the random source with N (0 to 4294967295)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, 0, std::numeric_limits<std::uint32_t>::max(), n)) return false;
             o.seed = static_cast<std::uint32_t>(n);
             return true;
         }},
    };
    return flags;
}

const Flag* FindFlag(const std::string& name) {
    for (const Flag& flag : Flags())
        if (name == flag.name) return &flag;
    return nullptr;
}

} // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        const Flag* flag = FindFlag(arg);
        if (!flag) {
            result.error = "unknown option '" + args[i] + "' (see --help)";
            return result;
        }
        if (!flag->value && hasInlineValue) {
            result.error = "option '" + arg + "' takes no value";
            return result;
        }
        if (flag->value && !hasInlineValue) {
            if (i + 1 >= args.size()) {
                result.error = "option '" + arg + "' needs a value " + flag->value;
                return result;
            }
            value = args[++i];
        }
        if (!flag->apply(result.options, value)) {
            result.error = "bad value '" + value + "' for option '" + arg + "': expected " + flag->value;
            return result;
        }
    }
    return result;
}

std::string CommandLine::Help() {
    std::string text = "Usage: rimshot [OPTIONS]\n\nTap (or click) to throw knives into the turning target.\n\nOptions:\n";
    for (const Flag& flag : Flags()) {
        std::string left = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        text += left + flag.help + "\n";
    }
    return text;
}
