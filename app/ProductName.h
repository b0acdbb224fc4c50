#pragma once

// The program's name as the player sees it (the window's title) and as its messages are
// signed (the first word of every log line). The engine is told these; it names no product.
namespace ProductName {
inline constexpr const char* kTitle = "Rimshot";
inline constexpr const char* kCommand = "rimshot";
} // namespace ProductName
