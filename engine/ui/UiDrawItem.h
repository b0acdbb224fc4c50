#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Picture.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiAlign.h"
#include "engine/ui/UiImage.h"

namespace engine {

class SceneObject;

// One thing to draw, in canvas pixels, with every tint and group alpha already multiplied
// into its colour. An image fills `rect` (already fitted when it keeps its aspect) with its
// picture, or with plain colour when it has none, cut by its fill. A text sits in `rect` by
// its alignment, its glyphs grown by `scale`, fitted to the rect when it has a size.
struct UiDrawItem {
    enum class Kind { Image, Text };

    Kind kind = Kind::Image;
    const SceneObject* source = nullptr;
    PixelRect rect;
    Color color;

    std::shared_ptr<const Picture> picture;
    UiImage::FillMethod fillMethod = UiImage::FillMethod::Horizontal;
    float fillAmount = 1;
    float border = 0;  // a sliced image's corners, in its picture's pixels (UiImage::Border)

    std::string text;
    int fontSize = 0;
    int minFontSize = 0;  // the least it shrinks to, to fit its rect (UiTextFit)
    bool bold = false;
    UiAlign alignment = UiAlign::Centre;
    Vec2 scale{1, 1};
};

} // namespace engine
