#pragma once
#include <cctype>
#include <string>

// A name as the banners and cards show it: upper-cased, letter by letter (ASCII).
inline std::string UpperText(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
