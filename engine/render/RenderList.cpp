/*
 * Flattens the live objects of a runtime into one sorted list of quads. Build walks the objects,
 * AddObject works out the world corners for each sprite or particle, and Add numbers the quads as
 * they come, so the sort that follows can fall back on the order of the walk.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RenderList::Build(const Runtime& runtime) {
    quads_.clear();
    runtime.ForEachLiveObject([this](const SceneObject& object) { AddObject(object); });
    // std::sort may swap equal elements, so the sequence decides ties: orders 5, 0, 5 with
    // sequences 0, 1, 2 end up as sequences 1, 0, 2.
    std::sort(quads_.begin(), quads_.end(), [](const Quad& a, const Quad& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    });
}

RenderList::Quad& RenderList::Add(const std::shared_ptr<const Picture>& picture, Color color, int sortingOrder) {
    // The size before the push becomes the sequence number. The returned reference holds only
    // until the next Add, which may reallocate, so callers fill the corners at once.
    quads_.push_back(Quad{picture, {}, color, sortingOrder, static_cast<std::uint32_t>(quads_.size())});
    return quads_.back();
}

void RenderList::AddObject(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
            const auto& picture = sprite->GetPicture();
            if (!picture || sprite->GetColor().a <= 0) continue;
            // The object's whole world placement (a turned, scaled parent included) as an
            // origin and two axes.
            const Vec2 origin = object.TransformPoint({0, 0});
            const Vec2 right = object.TransformPoint({1, 0}) - origin;
            const Vec2 up = object.TransformPoint({0, 1}) - origin;
            const Vec2 size = picture->SizeInUnits();
            // The pivot is a fraction of the size: a 2 by 1 picture with pivot (0.5, 0.5) spans x
            // from -1 to 1 and y from -0.5 to 0.5.
            const float x0 = -picture->pivot.x * size.x, y0 = -picture->pivot.y * size.y;
            const float x1 = x0 + size.x, y1 = y0 + size.y;
            auto at = [&](float x, float y) { return origin + right * x + up * y; };
            Add(picture, sprite->GetColor(), sprite->SortingOrder()).corners = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
        } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
            const auto& picture = effect->GetPicture();
            if (!picture) continue;
            effect->ForEachParticle([&](const ParticleEffect::Particle& p) {
                if (p.color.a <= 0) return;
                // Half extents, because a particle is centred on its position. That position is
                // taken as a world one; the object's transform is not applied.
                const Vec2 right = Vec2{p.size.x * 0.5f, 0}.Rotated(p.rotation);
                const Vec2 up = Vec2{0, p.size.y * 0.5f}.Rotated(p.rotation);
                Add(picture, p.color, effect->SortingOrder()).corners = {
                    p.position - right - up, p.position + right - up, p.position + right + up, p.position - right + up};
            });
        }
    }
}

} // namespace engine
