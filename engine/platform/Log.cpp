/*
 * Keeps log lines in PlatformContext and echoes to stderr those its settings let through. Write
 * stores a line before it decides on the echo, so Lines and Contains also see muted lines.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

#include "engine/platform/PlatformContext.h"

namespace engine {
namespace {
constexpr std::size_t kMaxLines = 4096;
std::vector<Log::Line>& Kept() { return PlatformContext::Get().logLines; }
const char* Prefix(Log::Level level) {
    switch (level) {
    case Log::Level::Debug: return "debug";
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    }
    return "";
}
} // namespace

void Log::Write(Level level, std::string_view text) {
    auto& lines = Kept();
    // Dropping the oldest 2048 lines at once means the rest are shifted once in 2048 writes, not
    // on each one when full.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::string(text)});
    if (!PlatformContext::Get().logEcho || (level == Level::Debug && !PlatformContext::Get().logEchoesDebug)) return;
    const std::string& name = PlatformContext::Get().programName;
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%s%s: %.*s\n", name.c_str(), name.empty() ? "" : " ", Prefix(level),
                 static_cast<int>(text.size()), text.data());
}

void Log::WarningOnce(std::string_view text) {
    // The insertion succeeds only for a new text. Whole texts are compared, so a message with a
    // changing number in it is said again for each number.
    if (PlatformContext::Get().warnedOnce.emplace(text).second) Warning(text);
}

const std::vector<Log::Line>& Log::Lines() { return Kept(); }

bool Log::Contains(std::string_view text, Level level) {
    for (const auto& line : Kept())
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view text) {
    for (const auto& line : Kept())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Leaves warnedOnce alone, so a warning already said by WarningOnce stays silent after this.
void Log::Clear() { Kept().clear(); }
void Log::SetEcho(bool on) { PlatformContext::Get().logEcho = on; }
void Log::SetEchoDebug(bool on) { PlatformContext::Get().logEchoesDebug = on; }
bool Log::EchoesDebug() { return PlatformContext::Get().logEchoesDebug; }
void Log::SetProgramName(std::string name) { PlatformContext::Get().programName = std::move(name); }

} // namespace engine
