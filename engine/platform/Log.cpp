#include "engine/platform/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
constexpr std::size_t kMaxLines = 4096;
std::vector<Log::Line>& Kept() {
    static std::vector<Log::Line> lines;
    return lines;
}
bool echo = true;
bool EchoesDebug() {
    static const bool echoes = std::getenv("RIMSHOT_DEBUG") != nullptr;
    return echoes;
}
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
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back({level, std::string(text)});
    if (echo && (level != Level::Debug || EchoesDebug())) std::fprintf(stderr, "rimshot %s: %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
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

void Log::Clear() { Kept().clear(); }
void Log::SetEcho(bool on) { echo = on; }

} // namespace engine
