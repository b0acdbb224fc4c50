/*
 * Splits a disc into wedges in two stages. The constructor lays the cracks and builds one cutter
 * for each wedge between neighbouring cracks; Break then only applies those cutters. All
 * randomness is drawn from the seed in the constructor, so equal arguments give equal wedges.
 */
#include "art/DiscBreaker.h"

#include <algorithm>
#include <stdexcept>

#include "art/PictureNames.h"
#include "art/Polygon.h"
#include "art/ScreenAngle.h"

namespace art {

namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

constexpr int kCrackSteps = 4;
// The outer arc lies far outside the picture, so two chords close the wedge well enough.
constexpr int kArcSteps = 2;

// A linear congruential generator that relies on unsigned wrap-around. Every call advances the
// state, so adding or reordering calls changes all later cracks.
class Jitter {
public:
    explicit Jitter(unsigned seed) : state_(seed * 2654435761u + 1) {}
    // A number in -1 .. 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator. The remaining 24 bits
        // divided by 2^23 give 0 up to just under 2, then shifted by -1.
        return float(state_ >> 8) / float(1u << 23) - 1.0f;
    }

private:
    unsigned state_;
};

// A crack from the centre outward to `reach`, wandering sideways along its way.
Points Crack(Vec2 centre, float degrees, float reach, Jitter& jitter) {
    Vec2 along = ScreenAngle::Direction(degrees);
    Vec2 across{-along.y, along.x};
    Points crack{centre};
    for (int i = 1; i <= kCrackSteps; ++i) {
        float t = float(i) / kCrackSteps;
        // Wander grows with the distance, up to 6% of reach at the halfway point. The last point
        // stays on the line and draws no number.
        float wander = i == kCrackSteps ? 0.0f : jitter.Next() * 0.12f * reach * t;
        crack.push_back(centre + along * (reach * t) + across * wander);
    }
    return crack;
}

} // namespace

DiscBreaker::DiscBreaker(int width, int height, engine::Vec2 pivot, int count, float firstAngle, unsigned seed)
    : pivot_(pivot) {
    if (count < 2) throw std::invalid_argument("a disc breaks into at least 2 pieces, asked for " + std::to_string(count));
    // The pivot counts from the bottom but rows from the top: pivot.y = 0.25 at height 200 gives y
    // = 150.
    Vec2 centre{pivot.x * width, (1 - pivot.y) * height};
    // Longer than the picture's diagonal, which is at most about 1.42 times its larger side, so
    // cracks end outside it.
    float reach = 1.5f * std::max(width, height);
    float step = 360.0f / count;
    Jitter jitter(seed);
    std::vector<Points> cracks;
    // With 6 pieces a step is 60 degrees, and a crack strays up to 9 degrees from its even place.
    for (int i = 0; i < count; ++i) cracks.push_back(Crack(centre, firstAngle + step * (i + 0.15f * jitter.Next()), reach, jitter));
    for (int i = 0; i < count; ++i) {
        const Points& first = cracks[i];
        // The modulo closes the circle: the last wedge ends at crack 0.
        const Points& last = cracks[(i + 1) % count];
        Points outline(first.begin(), first.end());
        float from = firstAngle + step * i, to = from + step;
        for (int k = 1; k < kArcSteps; ++k)
            outline.push_back(centre + ScreenAngle::Direction(from + (to - from) * k / kArcSteps) * reach);
        // Walks back inward along the next crack. rend() - 1 leaves out the centre, which already
        // opens the outline.
        outline.insert(outline.end(), last.rbegin(), last.rend() - 1);
        cutters_.emplace_back(Polygon(std::move(outline)), width, height);
    }
}

std::vector<engine::Picture> DiscBreaker::Break(const engine::Picture& whole) const {
    // The cracks start at pivot_, so a picture with another pivot would break off centre.
    if (whole.pivot != pivot_)
        throw std::invalid_argument("picture '" + whole.name + "' has another pivot than the breaker's");
    std::vector<engine::Picture> pieces;
    for (std::size_t i = 0; i < cutters_.size(); ++i)
        pieces.push_back(cutters_[i].Cut(whole, PictureNames::Piece(whole.name, static_cast<int>(i))));
    return pieces;
}

} // namespace art
