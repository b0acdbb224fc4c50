#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Cloneable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace engine {

// A picture drawn over its object's rect, tinted by a colour (with no picture, a plain
// rect of that colour). The fill amount shows part of it: horizontal fills from the left,
// vertical from the bottom, radial sweeps clockwise from the top through 360 degrees
// (angles taken on the picture's own square, so a stretched picture sweeps evenly).
// With preserve aspect the picture keeps its proportions, as large as fits, centred.
// A border slices a whole image (fill 1) in nine: the picture's corners, `border` of its
// pixels each way, are drawn at their own size (no more than half the rect), its edges
// stretched along their length and its middle both ways, so that a panel of any size keeps
// round corners from a picture little larger than them.
class UiImage : public Cloneable<UiImage, Component> {
public:
    enum class FillMethod { Horizontal, Vertical, Radial };

    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    void SetPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    // From the picture library; a name not found there leaves no picture and a warning.
    void SetPicture(const std::string& name);
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    bool PreservesAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    float Border() const { return border_; }
    void SetBorder(float border) { border_ = std::max(border, 0.0f); }

private:
    std::shared_ptr<const Picture> picture_;
    Color color_;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool preserveAspect_ = false;
    float border_ = 0;
};

} // namespace engine
