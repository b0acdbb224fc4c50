#pragma once
#include <array>

#include "art/Canvas.h"

namespace art {

// The menu and HUD icons: white on clear, drawn to fill a kSize x kSize canvas with a
// margin, bold enough to read at that size, meant to be tinted.
class IconArt {
public:
    static constexpr int kSize = 96;

    struct Icon {
        const char* name;  // from PictureNames
        void (*draw)(Canvas&);
    };
    static const std::array<Icon, 16>& All();

    static void Play(Canvas& canvas);
    static void Restart(Canvas& canvas);
    static void Shop(Canvas& canvas);
    static void Settings(Canvas& canvas);
    static void SoundOn(Canvas& canvas);
    static void SoundOff(Canvas& canvas);
    static void MusicOn(Canvas& canvas);
    static void MusicOff(Canvas& canvas);
    // Full motion: a ball with speed lines behind it; reduced: the ball still, struck out.
    static void MotionOn(Canvas& canvas);
    static void MotionOff(Canvas& canvas);
    static void Star(Canvas& canvas);
    static void Gift(Canvas& canvas);
    static void Video(Canvas& canvas);
    static void Back(Canvas& canvas);
    static void Lock(Canvas& canvas);
    static void Check(Canvas& canvas);
};

} // namespace art
