#pragma once
#include <algorithm>
#include <string>

#include "engine/core/Cloneable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiAlign.h"

namespace engine {

// A text drawn in its object's rect: one line, or several split at '\n'. The font is the
// drawer's (regular or bold); the size is in reference pixels and grows with scale. A text
// that does not fit its rect is wrapped at spaces where the rect is tall enough, else drawn
// smaller (UiTextFit), never below its floor; a text in a rect of no size is drawn as it is.
class UiText : public Cloneable<UiText, Component> {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    // The smallest size the text shrinks to: by default kFloorShare of its size.
    int MinFontSize() const { return minFontSize_ > 0 ? std::min(minFontSize_, fontSize_) : DefaultFloor(); }
    void SetMinFontSize(int size) { minFontSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    UiAlign Alignment() const { return alignment_; }
    void SetAlignment(UiAlign align) { alignment_ = align; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

    static constexpr float kFloorShare = 0.6f;

private:
    int DefaultFloor() const { return std::max(1, static_cast<int>(fontSize_ * kFloorShare)); }

    std::string text_;
    int fontSize_ = 32;
    int minFontSize_ = 0;  // 0: the default floor
    Color color_;
    UiAlign alignment_ = UiAlign::Centre;
    bool bold_ = false;
};

} // namespace engine
