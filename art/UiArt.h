#pragma once
#include "engine/render/Picture.h"

namespace art {

// The UI's backgrounds, in reference pixels: white faces over a Mist lip at the bottom
// that reads as thickness, meant to be tinted (see PictureNames for their sizes).
class UiArt {
public:
    static engine::Picture Button();
    static engine::Picture RoundButton();
    // Small: drawn sliced, its corners and lip kPanelBorder pixels each way (UiImage::SetBorder),
    // to a panel of any size.
    static engine::Picture Panel();
    static constexpr float kPanelBorder = 64;
    // A thick white ring, for a countdown that empties by fill amount.
    static engine::Picture CountdownRing();
    // The focus marks, not for tinting: a white band inside a dark one, so that they stand
    // out on every button colour and on the backdrop. FocusRing goes round a wide button,
    // drawn sliced (kFocusBorder); FocusRingRound round a round one.
    static engine::Picture FocusRing();
    static engine::Picture FocusRingRound();
    static constexpr float kFocusBorder = 48;
};

} // namespace art
