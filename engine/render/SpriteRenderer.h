#pragma once
#include <memory>
#include <string>

#include "engine/core/Cloneable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Picture.h"

namespace engine {

// Draws a picture at its object's world position, z rotation and scale. Its size in world
// units is the picture's pixel size over its pixelsPerUnit (times the object's scale), and
// the picture's pivot sits on the object's position. The colour multiplies the picture's.
// Renderers are drawn by sorting order (lower first), then in the order their objects were
// created; a renderer with no picture, disabled, or on an inactive object draws nothing.
class SpriteRenderer : public Cloneable<SpriteRenderer, Component> {
public:
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    void SetPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    // The picture of that name in the PictureLibrary; an unknown name clears the picture
    // and says so in the log.
    void SetPicture(const std::string& name);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::shared_ptr<const Picture> picture_;
    Color color_;
    int sortingOrder_ = 0;
};

} // namespace engine
