#pragma once

namespace art {

// The straight-alpha colours of up to kMax pixels along a row, one array per channel so
// that a fill composites them several pixels at a time.
struct ColourRun {
    static constexpr int kMax = 64;
    float r[kMax], g[kMax], b[kMax], a[kMax];

    void Set(int i, float red, float green, float blue, float alpha) {
        r[i] = red;
        g[i] = green;
        b[i] = blue;
        a[i] = alpha;
    }
};

} // namespace art
