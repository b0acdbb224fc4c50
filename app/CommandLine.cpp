/*
 * Turns the program's arguments into Options, or into one message saying what is wrong with them.
 * A single table, Flags(), drives both halves: Parse looks each argument up in it and lets the
 * entry's function check and store the value, and Help prints the same entries, so a flag added
 * there is parsed and explained at once. The small parsers above the table accept exact forms only
 * and leave their outputs untouched when they refuse. Once all arguments are stored, Conflict
 * judges the combination, so the order of the flags does not matter to it.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ShownText.h"

namespace {

// One entry of the option table: how the flag is written, how it is explained, and what it does to
// the options.
struct Flag {
    const char* name;
    const char* value;  // null: the flag takes no value
    const char* help;
    // Stores the value and returns whether it was good; on false Parse stops with the "bad value"
    // message. Flags without a value are called with an empty string and have to return true,
    // which is why many return the assignment of true itself.
    std::function<bool(Options&, const std::string&)> apply;
    bool valueOptional = false;  // the value may be left out, and is then given only after '='
    std::string expected = {};   // what a bad value is told it should be; empty: the value's name
};

// The largest window side, in screen points: twice that in pixels on a doubled (high-DPI)
// screen is the 8192-pixel texture every renderer takes, and a full window of that size
// holds 64 MiB of pixels at one pixel a point.
constexpr int kMaxWindowSide = 4096;

// The scene names joined with commas for the message about a bad --scene, taken from GameSession
// so that the message follows its list.
std::string SceneList() {
    std::string list;
    for (const std::string& name : GameSession::SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// A whole decimal integer in [low, high], nothing else: no sign but a minus, no spaces
// (strtoll alone would take " 5" and "+5").
bool ParseInteger(const std::string& text, long long low, long long high, long long& out) {
    // The longest 64-bit number, -9223372036854775808, has 20 characters, so anything longer is
    // refused before it is converted.
    if (text.empty() || text.size() > 20 || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would make
    // a good number look bad.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be used up: "12x" stops at the x, and a lone "-" converts nothing and
    // leaves end on the minus.
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// "WxH": two whole positive numbers of digits up to kMaxWindowSide, nothing else.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The split is at the first x of either case, so "4x5x6" leaves "5x6" as the height, which
    // then fails the digit check.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    // An empty part passes this test, having no wrong character; ParseInteger is what refuses
    // "x800" or "450x".
    auto digits = [](const std::string& part) { return part.find_first_not_of("0123456789") == std::string::npos; };
    long long wide = 0, high = 0;
    if (!digits(w) || !digits(h) || !ParseInteger(w, 1, kMaxWindowSide, wide) ||
        !ParseInteger(h, 1, kMaxWindowSide, high)) return false;
    // Written only once both sides are good, so a refused size leaves the caller's width and
    // height as they were.
    width = static_cast<int>(wide);
    height = static_cast<int>(high);
    return true;
}

// "YYYY-MM-DD" or "YYYY-MM-DDThh:mm", a real date of the years 1970 to 9999 and a time of
// the day's 24 hours, as seconds since 1970-01-01 00:00 on the same wall clock.
bool ParseLocalDate(const std::string& text, std::int64_t& seconds) {
    // Each d stands for a digit and the rest must match as it is. A text of 10 characters is
    // compared with the date part alone, one of 16 with the whole shape.
    static constexpr const char* kShape = "dddd-dd-ddTdd:dd";
    if (text.size() != 10 && text.size() != 16) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
    }
    // The shape check has left only digits at these places, so stoi cannot throw and needs no sign
    // or range handling.
    auto number = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = text.size() == 16 ? number(11, 2) : 0, minute = text.size() == 16 ? number(14, 2) : 0;
    // The day has no upper limit here, since that depends on the month; converting it to a day
    // count and back settles it below. 24:00 is refused, 23:59 is the last time of a day.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59) return false;
    const std::int64_t days = engine::DateTime::DaysFromCivil(year, month, day);
    int backYear = 0, backMonth = 0, backDay = 0;
    engine::DateTime::CivilFromDays(days, backYear, backMonth, backDay);
    if (backMonth != month || backDay != day) return false;  // the 31st of a shorter month, 29 February
    // 1970-01-02T01:30 is one day, one hour and 30 minutes: 86400 + 3600 + 1800 = 91800.
    seconds = days * 86400 + hour * 3600 + minute * 60;
    return true;
}

// Options that cannot go together; empty when they can. A headless run that counts stages
// must have somebody playing a scene with stages, or it would never end.
std::string Conflict(const Options& options) {
    // An unset autoplay also differs from Human, so --reaction without any --autoplay is refused
    // too. The first conflict found is the one reported.
    if (options.reactionMs && options.autoplay != AutoplayMode::Human)
        return "option '--reaction' needs --autoplay=human";
    if (options.desktop.atFrame && options.desktop.screenshot.empty()) return "option '--at-frame' needs --screenshot FILE";
    if (options.frames && !options.desktop.screenshot.empty())
        return "option '--frames' does not go with '--screenshot', which ends the run at --at-frame";
    if (!options.report.empty() && !options.desktop.screenshot.empty())
        return "option '--report' does not go with '--screenshot', which plays no stage";
    if (options.startLocalSeconds && !options.headless && options.desktop.screenshot.empty())
        return "option '--date' needs --headless or --screenshot: a window runs on the real clock";
    if (options.headless && options.stages && !options.autoplay)
        return "option '--stages' needs --autoplay: nobody plays a headless run, so no stage would end";
    // An empty scene name, as when --scene is not given, passes. In a window the combination is
    // allowed, as the run can be ended by closing it.
    if (options.headless && options.stages && !options.scene.empty() && options.scene != GameSession::kFirstScene)
        return "option '--stages' needs the scene " + std::string(GameSession::kFirstScene) + ": no stage is played in " +
               options.scene;
    return "";
}

// Built at the first call and kept for the rest of the run, so the pointers FindFlag returns stay
// valid and Help can pair its own list with the table by index.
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
             // Zero is refused, so a stored count is at least 1.
             if (!ParseInteger(v, 1, std::numeric_limits<std::int64_t>::max(), n)) return false;
             o.frames = n;
             return true;
         }},
        {"--seed", "N", "seed the random source with N (0 to 4294967295)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseInteger(v, 0, std::numeric_limits<std::uint32_t>::max(), n)) return false;
             // The range just checked is that of 32 unsigned bits, so the cast loses nothing.
             o.seed = static_cast<std::uint32_t>(n);
             return true;
         }},
        {"--autoplay", "MODE",
         "play by itself (throw when the path is clear, take every offer, restart after a loss); "
         "MODE reckless throws as soon as it can, human plays as a person would (in a window: a demo)",
         [](Options& o, const std::string& v) {
             // The value is empty only when the flag stands alone, because Parse refuses
             // "--autoplay=" before it gets here.
             if (v.empty()) o.autoplay = AutoplayMode::Careful;
             else if (v == "reckless") o.autoplay = AutoplayMode::Reckless;
             else if (v == "human") o.autoplay = AutoplayMode::Human;
             return o.autoplay.has_value();
         },
         true, "reckless or human"},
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
             // The scene is checked while parsing, so an unknown name ends in a message that lists
             // the known ones.
             return GameSession::HasScene(v);
         },
         false, "one of the scenes " + SceneList()},
        {"--date", "DATE",
         "start the virtual clock of a headless run or a screenshot at DATE, local time: YYYY-MM-DD (at midnight) or "
         "YYYY-MM-DDThh:mm",
         [](Options& o, const std::string& v) {
             std::int64_t seconds = 0;
             if (!ParseLocalDate(v, seconds)) return false;
             o.startLocalSeconds = seconds;
             return true;
         },
         false, "a date YYYY-MM-DD from 1970 to 9999, with a time Thh:mm or without"},
        {"--debug-keys", nullptr, "let the key O end a stage in play (it opens the revive offer at once)",
         [](Options& o, const std::string&) { return o.debugKeys = true; }},
        {"--fullscreen", nullptr, "open the window fullscreen (F11 switches)",
         [](Options& o, const std::string&) { return o.desktop.fullscreen = true; }},
        {"--windowed", nullptr, "open an ordinary window (the default)",
         [](Options& o, const std::string&) {
             // Returning this assignment would return false and report a bad value, hence the
             // separate return. Between --fullscreen and --windowed the later one wins.
             o.desktop.fullscreen = false;
             return true;
         }},
        {"--ads", nullptr, "draw the advertising placeholders (requests are logged at debug level either way)",
         [](Options& o, const std::string&) { return o.desktop.ads = true; }},
        {"--no-ads", nullptr, "draw no advertising placeholders (the default)",
         [](Options& o, const std::string&) {
             o.desktop.ads = false;
             return true;
         }},
        {"--sound-times", nullptr,
         "at the end, log when each sound's first audible sample went to the audio device "
         "(microseconds on the monotonic clock; for the latency benchmark)",
         [](Options& o, const std::string&) { return o.desktop.soundTimes = true; }},
        {"--size", "WxH", "open the window W x H points large (default 450x800)",
         [](Options& o, const std::string& v) { return ParseSize(v, o.desktop.width, o.desktop.height); }, false,
         "WxH, each side from 1 to " + std::to_string(kMaxWindowSide) + " points"},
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

// Splits a text at spaces for Help's wrapping; several spaces in a row give no empty word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        std::size_t end = text.find(' ', at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // After the last word this is npos, from which the next search finds nothing, and the loop
        // ends.
        at = end;
    }
    return words;
}

// Finds the entry whose name matches in full, null when there is none; shortened names are not
// accepted.
const Flag* FindFlag(const std::string& name) {
    for (const Flag& flag : Flags())
        if (name == flag.name) return &flag;
    return nullptr;
}

} // namespace

// Expects the arguments without the program's name, since args[0] is read as an option too. It
// stops at the first error, with the flags before it already applied, so the options count only
// when error is empty. A flag given twice is applied twice, in order.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only the first '=' splits, so "--report=a=b" gives the value "a=b". A word that does not
        // begin with two dashes is left whole and is looked up as it stands.
        if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        const Flag* flag = FindFlag(arg);
        if (!flag) {
            // The argument is shown as it was typed, its value included. The later messages can
            // use arg directly, because by then it equals a name from the table.
            result.error = "unknown option '" + engine::ShownText::Of(args[i]) + "' (see --help)";
            return result;
        }
        // "--headless=" is refused as well: the '=' counts even with nothing after it.
        if (!flag->value && hasInlineValue) {
            result.error = "option '" + arg + "' takes no value";
            return result;
        }
        // A flag whose value is optional never takes the next word, so in "--autoplay human" the
        // second word is read as an option of its own and reported as unknown.
        if (flag->value && !hasInlineValue && !flag->valueOptional) {
            if (i + 1 >= args.size()) {
                result.error = "option '" + arg + "' needs a value " + flag->value;
                return result;
            }
            // The next argument is used whatever it looks like, even when it begins with dashes,
            // and is skipped by the loop.
            value = args[++i];
        }
        // An '=' with nothing after it is not the same as the bare flag: apply would see an empty
        // value in both cases and take the default mode, so this one is refused before apply runs.
        bool emptyOptional = flag->valueOptional && hasInlineValue && value.empty();
        if (emptyOptional || !flag->apply(result.options, value)) {
            result.error = "bad value '" + engine::ShownText::Of(value) + "' for option '" + arg + "': expected " +
                           (flag->expected.empty() ? flag->value : flag->expected);
            return result;
        }
    }
    // Checked after the loop, because a flag may depend on one that comes later. An empty answer
    // leaves error empty, which means success.
    result.error = Conflict(result.options);
    return result;
}

// The options in two columns, the explanations starting in one column and wrapped to fit
// 80 columns, continued under themselves.
std::string CommandLine::Help() {
    constexpr std::size_t kLineWidth = 80;
    std::vector<std::string> names;
    std::size_t column = 0;
    for (const Flag& flag : Flags()) {
        std::string name = std::string("  ") + flag.name;
        if (flag.value) name += flag.valueOptional ? std::string("[=") + flag.value + "]" : std::string(" ") + flag.value;
        // Two spaces stay free behind the longest name. That is "  --autoplay[=MODE]" or "
        // --screenshot FILE" with 19 characters, so the explanations start after 21 and have 59
        // left.
        column = std::max(column, name.size() + 2);
        names.push_back(std::move(name));
    }
    std::string text = "Usage: rimshot [OPTIONS]\n\nTap (or click) to throw knives into the turning target.\n\nOptions:\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string line = names[i];
        // Only ever pads, since column is at least two more than any name.
        line.resize(column, ' ');
        for (const std::string& word : Words(Flags()[i].help)) {
            // A line longer than column already holds a word. Without that first test, a word too
            // long for the space would break off a line with no text; as it is, such a word stands
            // alone and runs over. A line of exactly 80 characters is kept.
            if (line.size() > column && line.size() + 1 + word.size() > kLineWidth) {
                text += line + "\n";
                line.assign(column, ' ');
            }
            if (line.size() > column) line += ' ';
            line += word;
        }
        text += line + "\n";
    }
    return text;
}
