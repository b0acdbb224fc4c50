#pragma once
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error, Debug };

// One line of the debug log as it is kept.
struct LogLine {
    LogLevel level;
    std::string text;
};

} // namespace engine
