#pragma once
#include "engine/core/Color.h"

namespace art {

// The game's colours: flat, bold, high contrast on a dark night-blue backdrop. Pictures
// meant to be tinted at run time (UI, icons, some particles) are drawn in White and Mist.
struct Palette {
    using Color = engine::Color;

    // Backdrop and ink.
    static constexpr Color NightTop = Color::Hex(0x262A55);
    static constexpr Color NightBottom = Color::Hex(0x0D0E22);
    static constexpr Color Glow = Color::Hex(0x4B4FA0);
    static constexpr Color Ink = Color::Hex(0x12132A);
    static constexpr Color White = Color::Hex(0xFFFFFF);
    static constexpr Color Mist = Color::Hex(0xD5D9EA);  // the lower lip of white buttons

    // Wood.
    static constexpr Color WoodLight = Color::Hex(0xF2B873);
    static constexpr Color Wood = Color::Hex(0xD98E48);
    static constexpr Color WoodDark = Color::Hex(0xA35F2A);
    static constexpr Color Bark = Color::Hex(0x5E3519);

    // Metals.
    static constexpr Color Steel = Color::Hex(0xEEF1F6);
    static constexpr Color SteelShade = Color::Hex(0xA9B2C3);
    static constexpr Color Iron = Color::Hex(0x5B6378);
    static constexpr Color Gold = Color::Hex(0xFFC93C);
    static constexpr Color GoldDark = Color::Hex(0xE0962A);
    static constexpr Color Bronze = Color::Hex(0xC9844A);

    // Accents.
    static constexpr Color Red = Color::Hex(0xFF4858);
    static constexpr Color RedDark = Color::Hex(0xC22A3F);
    static constexpr Color Orange = Color::Hex(0xFF8A2B);
    static constexpr Color Yellow = Color::Hex(0xFFE066);
    static constexpr Color Green = Color::Hex(0x5DD66A);
    static constexpr Color GreenDark = Color::Hex(0x2F9A4A);
    static constexpr Color Cyan = Color::Hex(0x3ED8F5);
    static constexpr Color Blue = Color::Hex(0x3A7BF0);
    static constexpr Color Purple = Color::Hex(0x8C5CF6);
    static constexpr Color Magenta = Color::Hex(0xFF5FB0);
    static constexpr Color Rubber = Color::Hex(0x2B2D38);

    // Pre-stuck knives: the same knife, muted.
    static constexpr Color Muted = Color::Hex(0x8A90A6);
    static constexpr Color MutedDark = Color::Hex(0x4E5366);

    // Lighting: light from the top left.
    static constexpr Color Highlight = Color::Hex(0xFFFFFF, 0.35f);
    static constexpr Color Shadow = Color::Hex(0x000000, 0.30f);
};

} // namespace art
