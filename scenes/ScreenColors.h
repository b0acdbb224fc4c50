#pragma once
#include "engine/core/Color.h"

// The flat colours of the gameplay scene's screens.
struct ScreenColors {
    static constexpr engine::Color kCover = engine::Color::Hex(0x141A2E);
    static constexpr engine::Color kDim = engine::Color::Hex(0x0A0E1A, 0.7f);
    // Over a frozen field that must still be seen.
    static constexpr engine::Color kDimField = engine::Color::Hex(0x0A0E1A, 0.55f);
    static constexpr engine::Color kFlash = engine::Color::Hex(0xFF3B30, 0);
    static constexpr engine::Color kPanel = engine::Color::Hex(0x1E2640, 0.94f);
    static constexpr engine::Color kPill = engine::Color::Hex(0x0A0E1A, 0.45f);
    static constexpr engine::Color kGold = engine::Color::Hex(0xFFC93C);
    static constexpr engine::Color kPlay = engine::Color::Hex(0x2E86DE);
    static constexpr engine::Color kGo = engine::Color::Hex(0x27AE60);
    static constexpr engine::Color kReward = engine::Color::Hex(0xF39C12);
    static constexpr engine::Color kBonus = engine::Color::Hex(0x8E44AD);
    static constexpr engine::Color kDanger = engine::Color::Hex(0xE74C3C);
    static constexpr engine::Color kQuiet = engine::Color::Hex(0x4A5575);
    static constexpr engine::Color kTrack = engine::Color::Hex(0x0A0E1A, 0.5f);
    // Text of what is still to do, quieter than white yet easy to read on a panel.
    static constexpr engine::Color kLocked = engine::Color::Hex(0xB4BCD6);
};
