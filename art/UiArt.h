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
};

} // namespace art
