#include "app/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

#include "app/GameSession.h"

namespace {

struct Flag {
    const char* name;
    const char* value;  // null: the flag takes no value
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;
    bool valueOptional = false;  // the value may be left out, and is then given only after '='
};

// A whole decimal integer in [low, high], nothing else: no sign but a minus, no spaces
// (strtoll alone would take " 5" and "+5").
bool ParseInteger(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty() || text.size() > 20 || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
        return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// "WxH": two whole positive numbers of digits up to 16384, nothing else.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    auto digits = [](const std::string& part) { return part.find_first_not_of("0123456789") == std::string::npos; };
    long long wide = 0, high = 0;
    if (!digits(w) || !digits(h) || !ParseInteger(w, 1, 16384, wide) || !ParseInteger(h, 1, 16384, high)) return false;
    width = static_cast<int>(wide);
    height = static_cast<int>(high);
    return true;
}

// Options that cannot go together; empty when they can.
std::string Conflict(const Options& options) {
    if (options.reactionMs && options.autoplay != AutoplayMode::Human)
        return "option '--reaction' needs --autoplay=human";
    if (options.desktop.atFrame && options.desktop.screenshot.empty()) return "option '--at-frame' needs --screenshot FILE";
    if (options.frames && !options.desktop.screenshot.empty())
        return "option '--frames' does not go with '--screenshot', which ends the run at --at-frame";
    if (!options.report.empty() && !options.desktop.screenshot.empty())
        return "option '--report' does not go with '--screenshot', which plays no stage";
    return "";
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
        {"--frames", "N", "end after N frames (N >= 1; headless without --stages: 60)",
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
        {"--autoplay", "reckless|human",
         "play by itself (throw when the path is clear, take every offer, restart after a loss); "
         "=reckless throws as soon as it can, =human plays as a person would (in a window: a demo)",
         [](Options& o, const std::string& v) {
             if (v.empty()) o.autoplay = AutoplayMode::Careful;
             else if (v == "reckless") o.autoplay = AutoplayMode::Reckless;
             else if (v == "human") o.autoplay = AutoplayMode::Human;
             return o.autoplay.has_value();
         },
         true},
        {"--reaction", "MS", "the human autoplayer's mean reaction time in ms (50 to 2000, default 250; spread a quarter of it)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, 50, 2000, n)) return false;
             o.reactionMs = static_cast<int>(n);
             return true;
         }},
        {"--report", "FILE", "write one CSV line per stage attempt to FILE",
         [](Options& o, const std::string& v) {
             o.report = v;
             return !v.empty();
         }},
        {"--stages", "N", "end once N stages have ended, cleared or lost (N >= 1)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, 1, std::numeric_limits<std::int64_t>::max(), n)) return false;
             o.stages = n;
             return true;
         }},
        {"--scene", "NAME", "start in the scene NAME: Gameplay (the default) or Character (the knife shop)",
         [](Options& o, const std::string& v) {
             o.scene = v;
             return GameSession::HasScene(v);
         }},
        {"--fullscreen", nullptr, "open the window fullscreen (F11 switches)",
         [](Options& o, const std::string&) { return o.desktop.fullscreen = true; }},
        {"--windowed", nullptr, "open an ordinary window (the default)",
         [](Options& o, const std::string&) {
             o.desktop.fullscreen = false;
             return true;
         }},
        {"--no-ads", nullptr, "draw no advertising placeholders (the requests are still logged)",
         [](Options& o, const std::string&) { return o.desktop.noAds = true; }},
        {"--size", "WxH", "open the window W x H points large (default 450x800)",
         [](Options& o, const std::string& v) { return ParseSize(v, o.desktop.width, o.desktop.height); }},
        {"--screenshot", "FILE", "draw a frame off screen, write it to FILE as a 720x1280 PNG and exit",
         [](Options& o, const std::string& v) {
             o.desktop.screenshot = v;
             return !v.empty();
         }},
        {"--at-frame", "N", "the frame --screenshot draws (N >= 1, default 1)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, 1, std::numeric_limits<std::int64_t>::max(), n)) return false;
             o.desktop.atFrame = n;
             return true;
         }},
    };
    return flags;
}

// An argument as an error shows it: control characters as \xNN, so that the message stays
// one line of plain text whatever was typed.
std::string Shown(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            shown += static_cast<char>(c);
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        shown += escaped;
    }
    return shown;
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
            result.error = "unknown option '" + Shown(args[i]) + "' (see --help)";
            return result;
        }
        if (!flag->value && hasInlineValue) {
            result.error = "option '" + arg + "' takes no value";
            return result;
        }
        if (flag->value && !hasInlineValue && !flag->valueOptional) {
            if (i + 1 >= args.size()) {
                result.error = "option '" + arg + "' needs a value " + flag->value;
                return result;
            }
            value = args[++i];
        }
        bool emptyOptional = flag->valueOptional && hasInlineValue && value.empty();
        if (emptyOptional || !flag->apply(result.options, value)) {
            result.error = "bad value '" + Shown(value) + "' for option '" + arg + "': expected " + flag->value;
            return result;
        }
    }
    result.error = Conflict(result.options);
    return result;
}

std::string CommandLine::Help() {
    std::string text = "Usage: rimshot [OPTIONS]\n\nTap (or click) to throw knives into the turning target.\n\nOptions:\n";
    for (const Flag& flag : Flags()) {
        std::string left = std::string("  ") + flag.name;
        if (flag.value) left += flag.valueOptional ? std::string("[=") + flag.value + "]" : std::string(" ") + flag.value;
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        text += left + flag.help + "\n";
    }
    return text;
}
