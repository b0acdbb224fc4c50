#pragma once
#include <string>

#include "engine/core/Cloneable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiAlign.h"

namespace engine {

// A text drawn in its object's rect: one line, or several split at '\n'. The font is the
// drawer's (regular or bold); the size is in reference pixels and grows with scale. Text
// longer than the rect is not cut or wrapped.
class UiText : public Cloneable<UiText, Component> {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    UiAlign Alignment() const { return alignment_; }
    void SetAlignment(UiAlign align) { alignment_ = align; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }

private:
    std::string text_;
    int fontSize_ = 32;
    Color color_;
    UiAlign alignment_ = UiAlign::Centre;
    bool bold_ = false;
};

} // namespace engine
