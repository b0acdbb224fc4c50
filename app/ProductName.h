#pragma once

// The program's name as the player sees it (the window's title), as its messages are signed
// (the first word of every log line) and in its environment variable. The engine is told
// these; it names no product.
namespace ProductName {
inline constexpr const char* kTitle = "Rimshot";
inline constexpr const char* kCommand = "rimshot";
// Set in the environment, the log's debug lines are echoed too.
inline constexpr const char* kDebugVariable = "RIMSHOT_DEBUG";
} // namespace ProductName
