#pragma once
#include <vector>

#include "engine/ui/PixelRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiVertex.h"

namespace engine {

// The triangles that draw an image's rect cut by its fill. Horizontal and vertical fills
// crop one quad (its picture coordinates cropped alike); a radial fill is a fan around the
// centre, from the top clockwise, through the rect's corners it has passed. A fill of 0
// gives no triangles, a fill of 1 the whole rect.
class UiImageMesh {
public:
    void Build(const PixelRect& rect, UiImage::FillMethod method, float amount);
    // One quad over `rect` showing the picture from uvMin to uvMax (a part of a sliced image).
    void Build(const PixelRect& rect, Vec2 uvMin, Vec2 uvMax);
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    // Three indices into Vertices() per triangle.
    const std::vector<int>& Indices() const { return indices_; }
    // The mesh is one quad, square to the canvas: Vertices() are its top left, top right,
    // bottom right and bottom left corners.
    bool IsQuad() const { return quad_; }

private:
    void Quad(const PixelRect& rect, Vec2 uvMin, Vec2 uvMax);
    void RadialFan(const PixelRect& rect, float amount);
    void Add(const PixelRect& rect, Vec2 uv) {
        vertices_.push_back({{rect.x + uv.x * rect.width, rect.y + uv.y * rect.height}, uv});
    }

    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
    bool quad_ = false;
};

} // namespace engine
