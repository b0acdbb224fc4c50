#include "art/KnifeStyles.h"

#include "art/Palette.h"

namespace art {

using Blade = KnifeStyle::Blade;
using Grip = KnifeStyle::Grip;
using engine::Color;

const std::array<KnifeStyle, KnifeStyles::kSkinCount>& KnifeStyles::Skins() {
    static const std::array<KnifeStyle, kSkinCount> skins{{
        // 0 Kitchen: steel and walnut, the knife everyone starts with.
        {Blade::Classic, Grip::Rivets, Palette::Steel, Palette::SteelShade, Palette::Iron, Palette::Bark,
         Palette::Steel},
        // 1 Royal dagger: gold guard, crimson wrap.
        {Blade::Dagger, Grip::Wrap, Palette::Steel, Palette::SteelShade, Palette::Gold, Palette::RedDark,
         Palette::Gold},
        // 2 Butcher: a broad dark cleaver on an orange grip.
        {Blade::Cleaver, Grip::Rivets, Color::Hex(0x4A5064), Color::Hex(0x2C3040), Palette::Iron, Palette::Orange,
         Palette::Ink},
        // 3 Neon: a curved cyan blade, purple grip.
        {Blade::Scimitar, Grip::Rings, Palette::Cyan, Color::Hex(0x1E9FC4), Palette::Magenta, Palette::Purple,
         Palette::Cyan},
        // 4 Jungle: a wavy bronze blade, green wrap.
        {Blade::Wavy, Grip::Wrap, Color::Hex(0xE6A865), Palette::Bronze, Palette::GreenDark, Palette::Green,
         Palette::GreenDark},
        // 5 Shadow: a black tanto with a red edge and a white wrap.
        {Blade::Tanto, Grip::Wrap, Color::Hex(0x30334A), Palette::Red, Palette::Ink, Palette::White, Palette::Ink},
        // 6 Hunter: serrated steel on olive.
        {Blade::Serrated, Grip::Rings, Palette::Steel, Palette::SteelShade, Palette::Bark, Color::Hex(0x6E7A3A),
         Color::Hex(0x3F4722)},
        // 7 Crystal: a magenta needle on gold.
        {Blade::Needle, Grip::Rings, Color::Hex(0xFF9AD5), Palette::Magenta, Palette::Gold, Palette::Purple,
         Palette::Gold},
        // 8 Frost: an icy dagger on a white grip ringed in cyan.
        {Blade::Dagger, Grip::Rings, Color::Hex(0xDDF6FF), Color::Hex(0x8ED3F0), Palette::Steel, Palette::White,
         Palette::Cyan},
        // 9 Ember: a glowing orange scimitar, black wrap.
        {Blade::Scimitar, Grip::Wrap, Color::Hex(0xFFB35C), Palette::Red, Palette::Iron, Palette::Ink, Palette::Orange},
        // 10 Ocean: a wavy sea-blue blade, gold guard, navy grip.
        {Blade::Wavy, Grip::Rivets, Palette::Cyan, Palette::Blue, Palette::Gold, Color::Hex(0x1E3A78), Palette::White},
        // 11 Candy: a pink classic blade on a purple grip with white rings.
        {Blade::Classic, Grip::Rings, Color::Hex(0xFFC2E2), Palette::Magenta, Palette::White, Palette::Purple,
         Palette::White},
        // 12 Pirate: a steel cleaver, gold guard, dark wood wrapped in red.
        {Blade::Cleaver, Grip::Wrap, Palette::Steel, Palette::SteelShade, Palette::Gold, Palette::Bark, Palette::RedDark},
        // 13 Toxic: a serrated green blade on purple.
        {Blade::Serrated, Grip::Rings, Palette::Green, Palette::GreenDark, Palette::Ink, Palette::Purple, Palette::Green},
        // 14 Sunburst: a golden tanto on crimson.
        {Blade::Tanto, Grip::Rings, Palette::Yellow, Palette::GoldDark, Palette::Ink, Palette::RedDark, Palette::Gold},
        // 15 Galaxy: a violet needle, cyan guard, night wrap.
        {Blade::Needle, Grip::Wrap, Color::Hex(0xC7A8FF), Palette::Purple, Palette::Cyan, Palette::Ink, Palette::Magenta},
        // 16 to 23 are won from the bosses, each in its boss's colours.
        // 16 Cheddar: a cheese-yellow cleaver on a rind-orange grip.
        {Blade::Cleaver, Grip::Rings, Palette::Yellow, Color::Hex(0xF2B134), Palette::GoldDark, Palette::Orange,
         Palette::Yellow},
        // 17 Bulwark: a steel dagger with a blue guard, a red and white wrap.
        {Blade::Dagger, Grip::Wrap, Palette::Steel, Palette::Iron, Palette::Blue, Palette::Red, Palette::White},
        // 18 Tread: a black serrated blade on rubber.
        {Blade::Serrated, Grip::Rivets, Color::Hex(0x50546A), Palette::Rubber, Palette::Muted, Palette::Rubber,
         Palette::Muted},
        // 19 Pepperoni: a crust-brown classic blade on a tomato grip.
        {Blade::Classic, Grip::Rivets, Color::Hex(0xF6D08A), Palette::WoodDark, Palette::Red, Palette::RedDark,
         Palette::Yellow},
        // 20 Orbit: a violet scimitar, ringed like a planet.
        {Blade::Scimitar, Grip::Rings, Color::Hex(0xB28BFF), Palette::Blue, Palette::Yellow, Color::Hex(0x2A2F6B),
         Palette::Yellow},
        // 21 Tick: a brass needle on a white face with black marks.
        {Blade::Needle, Grip::Rings, Palette::Bronze, Palette::GoldDark, Palette::Ink, Palette::White, Palette::Ink},
        // 22 Sprinkle: a frosting-pink tanto on chocolate, sprinkled.
        {Blade::Tanto, Grip::Rivets, Color::Hex(0xFF9ACB), Palette::Magenta, Palette::White, Color::Hex(0x6B3A22),
         Palette::Cyan},
        // 23 Northstar: a wavy silver blade, a red guard, a navy wrap.
        {Blade::Wavy, Grip::Wrap, Palette::Steel, Palette::SteelShade, Palette::Red, Color::Hex(0x1E3A78),
         Palette::Gold},
    }};
    return skins;
}

KnifeStyle KnifeStyles::Stuck() {
    return {Blade::Classic, Grip::Rivets, Palette::Muted, Palette::MutedDark, Palette::MutedDark,
            Color::Hex(0x3A3E4D), Palette::Muted};
}

KnifeStyle KnifeStyles::Silhouette() {
    return {Blade::Classic, Grip::Rivets, Palette::White, Palette::White, Palette::White, Palette::White,
            Palette::White};
}

} // namespace art
