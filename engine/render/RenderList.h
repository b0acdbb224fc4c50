#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Picture.h"

namespace engine {

class Runtime;
class SceneObject;

// What the world looks like this frame, as textured quads in world units, in drawing order:
// by sorting order (lower first), then in the order the objects were created; the
// particles of one effect keep their own order. Only live sprite renderers with a picture
// and particles of playing effects take part; fully transparent ones are left out. It knows
// no backend: a drawer maps the corners through a camera. Building again reuses the memory,
// so a steady scene allocates nothing per frame.
class RenderList {
public:
    struct Quad {
        std::shared_ptr<const Picture> picture;
        // Bottom left, bottom right, top right, top left of the picture, in the world.
        std::array<Vec2, 4> corners;
        Color color;
        int sortingOrder;
        std::uint32_t sequence;  // position in the walk, for a stable order
    };

    void Build(const Runtime& runtime);
    const std::vector<Quad>& Quads() const { return quads_; }

private:
    void AddObject(const SceneObject& object);
    Quad& Add(const std::shared_ptr<const Picture>& picture, Color color, int sortingOrder);

    std::vector<Quad> quads_;
};

} // namespace engine
