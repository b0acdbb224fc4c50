#pragma once
#include <string>

// "+85" of 85: what a reward adds, as the screens show it. (Built by insertion: g++ 12 at -O3
// warns falsely of an overlapping copy for "+" + std::to_string(n).)
inline std::string SignedText(long long amount) {
    std::string text = std::to_string(amount);
    if (amount >= 0) text.insert(text.begin(), '+');
    return text;
}
