#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LogLine.h"

namespace engine {

// The debug log: every line goes to stderr (unless muted) and is kept, so tests can read
// what the game said. Lines are kept up to a bound; older ones are dropped. Debug lines are
// for a developer following what the game asks of its services; they are kept like the
// others but echoed only when the program asks for them (SetEchoDebug).
class Log {
public:
    using Level = LogLevel;
    using Line = LogLine;

    static void Debug(std::string_view text) { Write(Level::Debug, text); }
    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);
    // A warning said once for the process, however often it is met (a wiring fault met
    // every frame); EngineContext::Reset() forgets which were said.
    static void WarningOnce(std::string_view text);

    static const std::vector<Line>& Lines();
    // True when some kept line of that level contains the text.
    static bool Contains(std::string_view text, Level level);
    static bool Contains(std::string_view text);
    static void Clear();
    // Stops (or restarts) echoing to stderr; lines are still kept.
    static void SetEcho(bool echo);
    // Echoes debug lines too (off until asked for).
    static void SetEchoDebug(bool echo);
    static bool EchoesDebug();
    // The word each echoed line starts with, the program's name (none until it is given).
    static void SetProgramName(std::string name);
};

} // namespace engine
