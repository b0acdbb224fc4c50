#include "engine/sdl/SdlSpritePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#include <immintrin.h>
#endif

#include "engine/sdl/TextureOutline.h"

namespace engine {
namespace {

// The target's channels are those of ARGB8888 textures (an X11 window's surface) or have red
// and blue swapped (an RGBA32 canvas); anything else is not painted on.
bool ChannelOrder(const SDL_PixelFormat& format, bool& swapped) {
    if (format.BytesPerPixel != 4 || format.Gmask != 0x0000ff00u) return false;
    if (format.Amask != 0 && format.Amask != 0xff000000u) return false;
    swapped = format.Rmask == 0x000000ffu && format.Bmask == 0x00ff0000u;
    return swapped || (format.Rmask == 0x00ff0000u && format.Bmask == 0x000000ffu);
}

// How a sprite is tinted: not at all, in its alpha only (a fade), or in its colour too.
enum class Tinting { None, Alpha, Colour };

// Each channel times the tint's (a tint of 255 leaves it exact).
template <Tinting kTinting>
Uint32 Modulated(Uint32 texel, SDL_Color tint) {
    const auto scaled = [](Uint32 channel, Uint8 by) { return (channel * (by + 1u)) >> 8; };
    const Uint32 alpha = scaled(texel >> 24, tint.a) << 24;
    if constexpr (kTinting == Tinting::Alpha) return alpha | (texel & 0xffffff);
    return alpha | scaled(texel >> 16 & 0xff, tint.r) << 16 | scaled(texel >> 8 & 0xff, tint.g) << 8 |
           scaled(texel & 0xff, tint.b);
}

// One straight-alpha pixel over an opaque one, two channels at a time: each channel becomes
// (source * weight + under * (256 - weight)) / 256, the weight the alpha with 255 taken as
// 256, so that an opaque pixel is exact. The same sums as PairBlended's.
Uint32 Blended(Uint32 source, Uint32 under) {
    const Uint32 alpha = source >> 24, weight = alpha + (alpha >> 7), keep = 256 - weight;
    const Uint32 redBlue = (((source & 0xff00ff) * weight + (under & 0xff00ff) * keep) >> 8) & 0xff00ff;
    const Uint32 green = (((source & 0xff00) * weight + (under & 0xff00) * keep) >> 8) & 0xff00;
    return 0xff000000u | redBlue | green;
}

struct Texels {
    const Uint8* pixels;
    int pitch, width, height;
};

// One row's run of output pixels and the texel point (16.16 fixed point) at its first.
struct Span {
    Uint32* row;
    int from, to;  // inclusive
    std::int64_t u, v, uStep, vStep;
};

// The texel at (u, v), 16.16 fixed point, the nearest one inside the texture.
Uint32 Texel(const Texels& texels, std::int64_t u, std::int64_t v) {
    const int tu = std::clamp(static_cast<int>(u >> 16), 0, texels.width - 1);
    const int tv = std::clamp(static_cast<int>(v >> 16), 0, texels.height - 1);
    return reinterpret_cast<const Uint32*>(texels.pixels + static_cast<std::ptrdiff_t>(tv) * texels.pitch)[tu];
}

// The texel at (u, v), which lies inside the texture.
Uint32 TexelWithin(const Texels& texels, std::int64_t u, std::int64_t v) {
    return reinterpret_cast<const Uint32*>(texels.pixels + (v >> 16) * texels.pitch)[u >> 16];
}

bool Within(const Texels& texels, std::int64_t u, std::int64_t v) {
    return u >= 0 && v >= 0 && (u >> 16) < texels.width && (v >> 16) < texels.height;
}

// The texel tinted, blended over the pixel (none of it when it is transparent).
template <Tinting kTinting, bool kSwapped>
void PixelPainted(Uint32 texel, Uint32& pixel, SDL_Color tint) {
    if constexpr (kTinting != Tinting::None) texel = Modulated<kTinting>(texel, tint);
    if ((texel >> 24) == 0) return;
    if constexpr (kSwapped) texel = (texel & 0xff00ff00u) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
    pixel = Blended(texel, pixel);
}

#ifdef __SSE2__
// Two texels tinted, put in the target's channel order and blended over the two pixels at
// `row` (16-bit lanes, a pixel's four channels in each half), as Modulated and Blended do.
template <Tinting kTinting, bool kSwapped>
void PairBlended(Uint32 first, Uint32 second, Uint32* row, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    __m128i source = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(second), static_cast<int>(first)), zero);
    if constexpr (kTinting != Tinting::None) source = _mm_srli_epi16(_mm_mullo_epi16(source, tint), 8);
    if constexpr (kSwapped)
        source = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
    const __m128i weight = _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7));
    const __m128i under = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row)), zero);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(source, weight),
                                      _mm_mullo_epi16(under, _mm_sub_epi16(_mm_set1_epi16(256), weight)));
    const __m128i opaque = _mm_set_epi32(0, 0, static_cast<int>(0xff000000u), static_cast<int>(0xff000000u));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(row),
                     _mm_or_si128(_mm_packus_epi16(_mm_srli_epi16(sum, 8), zero), opaque));
}
#endif

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__EMSCRIPTEN__)
#define RIMSHOT_PAINTS_WITH_AVX2 1
// The processor gathers eight texels at a time (AVX2).
bool GathersEight() {
    static const bool gathers = __builtin_cpu_supports("avx2");
    return gathers;
}

// Four straight-alpha texels tinted (by `tint`'s factors, for a tinted sprite) over four
// opaque pixels, 16-bit lanes, as PairBlended blends.
template <Tinting kTinting>
__attribute__((target("avx2"))) inline __m256i FourBlended(__m256i source, __m256i under, __m256i tint) {
    if constexpr (kTinting != Tinting::None) source = _mm256_srli_epi16(_mm256_mullo_epi16(source, tint), 8);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xff), 0xff);
    const __m256i weight = _mm256_add_epi16(alpha, _mm256_srli_epi16(alpha, 7));
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(source, weight),
                                         _mm256_mullo_epi16(under, _mm256_sub_epi16(_mm256_set1_epi16(256), weight)));
    return _mm256_srli_epi16(sum, 8);
}

// Eight pixels at a time from pixel x of the row on, while eight are left before `to`: a
// sprite over a target in the texture's channel order, every texel point inside the texture,
// steps and points within 32 bits, tinted by `tint` (PaintSpan's factors, twice). The very
// pixels the pair loop of PaintSpan makes: each pair of texels both transparent leaves its
// pixels, any other pixel is blended as PairBlended blends it (an untinted opaque texel
// copied). Moves x, u and v past what it painted.
template <Tinting kTinting>
__attribute__((target("avx2"))) void PaintEights(Uint32* row, int& x, int to, std::int64_t& u, std::int64_t& v,
                                                 std::int64_t uStep, std::int64_t vStep, const Texels& texels,
                                                 __m128i tint) {
    const __m256i factors = _mm256_broadcastsi128_si256(tint);
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i uSteps = _mm256_mullo_epi32(steps, _mm256_set1_epi32(static_cast<int>(uStep)));
    const __m256i vSteps = _mm256_mullo_epi32(steps, _mm256_set1_epi32(static_cast<int>(vStep)));
    const __m256i pitch = _mm256_set1_epi32(texels.pitch / 4), alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i zero = _mm256_setzero_si256();
    const auto* base = reinterpret_cast<const int*>(texels.pixels);
    for (; x + 7 <= to; x += 8, u += 8 * uStep, v += 8 * vStep) {
        const __m256i us = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u)), uSteps);
        const __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v)), vSteps);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(vs, 16), pitch), _mm256_srli_epi32(us, 16));
        const __m256i source = _mm256_i32gather_epi32(base, at, 4);
        const __m256i alpha = _mm256_and_si256(source, alphas);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
        const __m256i pairClear = _mm256_and_si256(clear, _mm256_shuffle_epi32(clear, 0xb1));
        if (_mm256_movemask_epi8(pairClear) == -1) continue;  // beside the picture
        auto* at8 = reinterpret_cast<__m256i*>(row + x);
        if (kTinting == Tinting::None && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphas)) == -1) {
            _mm256_storeu_si256(at8, source);  // the inside of an opaque sprite
            continue;
        }
        const __m256i under = _mm256_loadu_si256(at8);
        const __m256i out = _mm256_or_si256(
            _mm256_packus_epi16(
                FourBlended<kTinting>(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(under, zero), factors),
                FourBlended<kTinting>(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(under, zero), factors)),
            alphas);
        _mm256_storeu_si256(at8, _mm256_blendv_epi8(out, under, pairClear));
    }
}
#endif

// The span's pixels, each the texel under it tinted and blended over the pixel, red and blue
// swapped for a target in that order (kSwapped). The pixels at its ends whose texel point
// falls (by rounding) just outside the texture take the nearest texel; between them the
// texels are read unchecked, two at a time with SSE2: a pair of opaque ones copied (untinted,
// in the texture's order), a pair of transparent ones left, any other pair blended. Made for
// each case so that the loop carries no test it need not.
template <Tinting kTinting, bool kSwapped>
void PaintSpan(const Span& span, const Texels& texels, SDL_Color tint) {
    // Kept apart from `span`, which the stores to the row might otherwise change.
    Uint32* const row = span.row;
    const std::int64_t uStep = span.uStep, vStep = span.vStep;
    std::int64_t u = span.u, v = span.v;
    int x = span.from, to = span.to;
    for (; x <= to && !Within(texels, u, v); ++x, u += uStep, v += vStep)
        PixelPainted<kTinting, kSwapped>(Texel(texels, u, v), row[x], tint);
    for (std::int64_t lastU = u + (to - x) * uStep, lastV = v + (to - x) * vStep;
         to >= x && !Within(texels, lastU, lastV); --to, lastU -= uStep, lastV -= vStep)
        PixelPainted<kTinting, kSwapped>(Texel(texels, lastU, lastV), row[to], tint);
    const Texels within = texels;
#ifdef __SSE2__
    // The tint's factors in a texel's channel order (blue, green, red, alpha in memory).
    const auto factor = [](Uint8 by) { return static_cast<short>(by + 1); };
    const short red = kTinting == Tinting::Colour ? factor(tint.r) : 256,
                green = kTinting == Tinting::Colour ? factor(tint.g) : 256,
                blue = kTinting == Tinting::Colour ? factor(tint.b) : 256, alpha = factor(tint.a);
    const __m128i factors = _mm_setr_epi16(blue, green, red, alpha, blue, green, red, alpha);
#ifdef RIMSHOT_PAINTS_WITH_AVX2
    if constexpr (!kSwapped) {
        constexpr std::int64_t kMost = std::int64_t{1} << 27;  // eight steps and the points stay in 32 bits
        if (GathersEight() && std::abs(uStep) < kMost && std::abs(vStep) < kMost && u < kMost * 8 && v < kMost * 8 &&
            u + (to - x) * uStep < kMost * 8 && v + (to - x) * vStep < kMost * 8)
            PaintEights<kTinting>(row, x, to, u, v, uStep, vStep, within, factors);
    }
#endif
    for (; x < to; x += 2, u += 2 * uStep, v += 2 * vStep) {
        const Uint32 first = TexelWithin(within, u, v), second = TexelWithin(within, u + uStep, v + vStep);
        if ((first | second) >> 24 == 0) continue;  // beside the picture
        if (kTinting == Tinting::None && !kSwapped && (first & second) >> 24 == 0xff) {
            row[x] = first;  // the inside of an opaque sprite
            row[x + 1] = second;
            continue;
        }
        PairBlended<kTinting, kSwapped>(first, second, row + x, factors);
    }
#endif
    for (; x <= to; ++x, u += uStep, v += vStep)
        PixelPainted<kTinting, kSwapped>(TexelWithin(within, u, v), row[x], tint);
}

// Where a row's span may show its picture: the columns, [first, last], whose pixel centres
// map into the outline's polygon (TextureOutline::Bounds), widened by a tenth of a texel for
// the rounding of the fixed-point steps, so that no column it leaves out can show a texel of
// the outline. Made once a sprite; a row then costs a few sums for each side.
class OutlineCut {
public:
    // `uPerX`, `vPerX`: texels along u and v from one column to the next; `offset`: the
    // shown part's first texel.
    OutlineCut(const TextureOutline& outline, double uPerX, double vPerX, SDL_Point offset) : offset_(offset) {
        for (std::size_t k = 0; k < sides_.size(); ++k) {
            const TextureOutline::Bound& bound = outline.Bounds()[k];
            sides_[k] = {bound, bound.x * uPerX + bound.y * vPerX, 0};
            sides_[k].inverse = sides_[k].along != 0 ? 1 / sides_[k].along : 0;
        }
    }
    // Narrows [first, last] for the row whose column 0 maps to the texel point (u, v).
    void Narrow(double u, double v, double& first, double& last) const {
        constexpr double kSlack = 0.1;
        for (const Side& side : sides_) {
            const double room = side.bound.most + kSlack - side.bound.x * (u + offset_.x) - side.bound.y * (v + offset_.y);
            if (side.along > 0) last = std::min(last, room * side.inverse);
            else if (side.along < 0) first = std::max(first, room * side.inverse);
            else if (room < 0) last = first - 1;
        }
    }

private:
    struct Side {
        TextureOutline::Bound bound;
        double along, inverse;  // the side's sum from one column to the next, and 1 over it
    };
    std::array<Side, TextureOutline::kBounds> sides_;
    SDL_Point offset_;
};

// Moves the span's ends in to [from, to] (where the outline lets it show), stepping as the
// painting would, so that the texels painted are sampled at the very same points.
void Trim(Span& span, int from, int to) {
    if (from > span.from) {
        span.u += (from - span.from) * span.uStep;
        span.v += (from - span.from) * span.vStep;
        span.from = from;
    }
    span.to = std::min(span.to, to);
}

// Each byte of the row becomes (byte * keep + cover) / 256: sixteen bytes at a time with
// SSE2, one at a time for the rest.
void BlendRow(Uint8* row, const std::uint16_t* cover, std::size_t bytes, std::uint16_t keep) {
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i kept = _mm_set1_epi16(static_cast<short>(keep)), zero = _mm_setzero_si128();
    const auto half = [&](__m128i bytes, std::size_t at) {
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(bytes, kept), _mm_loadu_si128(reinterpret_cast<const __m128i*>(cover + at)));
        return _mm_srli_epi16(sum, 8);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(wide, zero), i), half(_mm_unpackhi_epi8(wide, zero), i + 8)));
    }
#endif
    for (; i < bytes; ++i) row[i] = static_cast<Uint8>((row[i] * keep + cover[i]) >> 8);
}

// x / 255 rounded down, exactly, for x up to 255 * 255.
constexpr unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// How SDL's software blitter blends a texture's texel over a pixel in an unscaled copy, made
// here with the very same sums so that a copy painted here shows what SDL's would: with the
// texture's colour or alpha modulated, each channel modulated and premultiplied by its alpha
// and the pixel's kept at (255 - alpha), each a division by 255; without, an opaque texel
// copied, a transparent one left out, and shifts by 8 between (in the pixel's order: its
// channels from the lowest byte up, red first when swapped).
struct BlitBlend {
    SDL_Color tint;
    bool modulated, swapped, alpha;

    Uint32 operator()(Uint32 texel, Uint32 pixel) const {
        unsigned a = texel >> 24;
        unsigned source[3] = {texel & 0xff, texel >> 8 & 0xff, texel >> 16 & 0xff};  // blue, green, red
        if (swapped) std::swap(source[0], source[2]);
        const unsigned under[3] = {pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff}, underAlpha = pixel >> 24;
        unsigned out[3];
        if (modulated) {
            const unsigned by[3] = {swapped ? tint.r : tint.b, tint.g, swapped ? tint.b : tint.r};
            a = a * tint.a / 255;
            for (int c = 0; c < 3; ++c) out[c] = Div255(source[c] * by[c] / 255 * a) + Div255((255 - a) * under[c]);
            return (alpha ? (a + Div255((255 - a) * underAlpha)) << 24 : 0) | out[2] << 16 | out[1] << 8 | out[0];
        }
        if (a == 0) return pixel;
        if (a == 255) return 0xff000000u | source[2] << 16 | source[1] << 8 | source[0];
        if (swapped) {
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned>(static_cast<int>(under[c]) +
                                               ((static_cast<int>(source[c]) - static_cast<int>(under[c])) * static_cast<int>(a) >> 8));
            return (a + ((underAlpha * (255 - a)) >> 8)) << 24 | out[2] << 16 | out[1] << 8 | out[0];
        }
        for (int c = 0; c < 3; ++c) out[c] = ((source[c] * a) >> 8) + ((under[c] * (255 - a)) >> 8);
        return (((255 * a) >> 8) + ((underAlpha * (255 - a)) >> 8)) << 24 | out[2] << 16 | out[1] << 8 | out[0];
    }
};

#ifdef __SSE2__
// Div255 in each 16-bit lane.
__m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes, with `last` in place of the alpha's own.
__m128i AlphaOf(__m128i pixels, __m128i last) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    return _mm_or_si128(_mm_andnot_si128(alphaLane, alpha), _mm_and_si128(alphaLane, last));
}

// BlitBlend's sums for two texels over two pixels in the texture's channel order, in 16-bit
// lanes (a pixel's four channels in each half).
__m128i PairBlitted(__m128i texels, __m128i pixels, const BlitBlend& blend, __m128i modulation) {
    const __m128i full = _mm_set1_epi16(255);
    if (blend.modulated) {
        const __m128i source = Div255(_mm_mullo_epi16(texels, modulation));
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
        const __m128i premultiplied = Div255(_mm_mullo_epi16(source, AlphaOf(source, full)));
        return _mm_add_epi16(premultiplied, Div255(_mm_mullo_epi16(pixels, _mm_sub_epi16(full, alpha))));
    }
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, 0xff), 0xff);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(texels, AlphaOf(texels, full)), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(pixels, _mm_sub_epi16(full, alpha)), 8));
}
#endif

// A row of texels blended over a row of pixels as BlitBlend does, four at a time with SSE2
// into a target in the texture's channel order.
void BlitRow(const Uint32* texels, Uint32* row, int count, const BlitBlend& blend) {
    int x = 0;
#ifdef __SSE2__
    if (!blend.swapped) {
        const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(static_cast<int>(0xff000000u));
        const __m128i modulation = _mm_setr_epi16(blend.tint.b, blend.tint.g, blend.tint.r, blend.tint.a, blend.tint.b,
                                                  blend.tint.g, blend.tint.r, blend.tint.a);
        const __m128i kept = blend.alpha || !blend.modulated ? _mm_set1_epi32(-1) : _mm_set1_epi32(0x00ffffff);
        for (; x + 4 <= count; x += 4) {
            const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i out = _mm_packus_epi16(
                PairBlitted(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(under, zero), blend, modulation),
                PairBlitted(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(under, zero), blend, modulation));
            out = _mm_and_si128(out, kept);
            if (!blend.modulated) {  // opaque texels copied, transparent ones left out
                const __m128i alpha = _mm_and_si128(source, alphas);
                const __m128i opaque = _mm_cmpeq_epi32(alpha, alphas), clear = _mm_cmpeq_epi32(alpha, zero);
                out = _mm_or_si128(_mm_and_si128(opaque, source), _mm_andnot_si128(opaque, out));
                out = _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, out));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
        }
    }
#endif
    for (; x < count; ++x) row[x] = blend(texels[x], row[x]);
}

// The pixel columns of a row whose centres give lo <= start + step * x < hi, as [first, last].
void Narrow(double start, double step, double lo, double hi, double& first, double& last) {
    if (step == 0) {
        if (start < lo || start >= hi) last = first - 1;
        return;
    }
    double a = (lo - start) / step, b = (hi - start) / step;
    if (step < 0) std::swap(a, b);
    first = std::max(first, a);
    last = std::min(last, b);
}

// The row's pixels, each the texel (16.16 fixed point, from u) under it, in the target's
// channel order.
template <bool kSwapped>
void ScaleRow(const Uint32* texels, Uint32* row, int count, std::uint32_t u, std::uint32_t uStep) {
    for (int x = 0; x < count; ++x, u += uStep) {
        const Uint32 texel = texels[u >> 16];
        row[x] = kSwapped ? (texel & 0xff00ff00u) | (texel >> 16 & 0xff) | (texel & 0xff) << 16 : texel;
    }
}

// Texel point (16.16) of output pixel `at`'s centre, `of` pixels showing `texels`.
std::uint32_t TexelAt(int at, int of, int texels) {
    return static_cast<std::uint32_t>(((2 * static_cast<std::int64_t>(at) + 1) * texels << 16) / (2 * of));
}

// The texture can be read as ARGB8888 pixels (a streaming one of the software renderer).
bool Readable(SDL_Texture* texture, int& width, int& height) {
    Uint32 format = 0;
    int access = 0;
    return SDL_QueryTexture(texture, &format, &access, &width, &height) == 0 &&
           format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING;
}

} // namespace

// As SDL letterboxes a logical size: the viewport in whole output pixels, the bars split
// evenly (the odd pixel to the right or the bottom).
SDL_Rect SdlSpritePainter::Viewport(const SDL_Surface* surface) const {
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
    SDL_Rect viewport{0, 0, surface->w, surface->h};
    if (logicalWidth <= 0 || logicalHeight <= 0) return viewport;
    float scale = 1;
    SDL_RenderGetScale(renderer_, &scale, nullptr);
    const float wanted = static_cast<float>(logicalWidth) / static_cast<float>(logicalHeight);
    const float real = static_cast<float>(surface->w) / static_cast<float>(surface->h);
    if (std::fabs(wanted - real) < 0.0001f) return viewport;
    if (wanted > real) {
        viewport.h = static_cast<int>(std::floor(static_cast<float>(logicalHeight) * scale));
        viewport.y = (surface->h - viewport.h) / 2;
    } else {
        viewport.w = static_cast<int>(std::floor(static_cast<float>(logicalWidth) * scale));
        viewport.x = (surface->w - viewport.w) / 2;
    }
    return viewport;
}

SDL_Rect SdlSpritePainter::Viewport() {
    SDL_Surface* surface = target_ ? target_() : nullptr;
    return surface ? Viewport(surface) : SDL_Rect{0, 0, 0, 0};
}

SDL_Rect SdlSpritePainter::Paintable(const SDL_Surface* surface) const {
    const SDL_Rect shown = Viewport(surface), whole{0, 0, surface->w, surface->h};
    SDL_Rect paintable{0, 0, 0, 0};
    if (!SDL_IntersectRect(&shown, &whole, &paintable)) return {0, 0, 0, 0};
    if (clip_ && !SDL_IntersectRect(&paintable, &*clip_, &paintable)) return {0, 0, 0, 0};
    return paintable;
}

SDL_Surface* SdlSpritePainter::Ready(bool& swapped) {
    if (!target_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* surface = target_();
    if (!surface || !ChannelOrder(*surface->format, swapped) || SDL_MUSTLOCK(surface)) return nullptr;
    SDL_RenderFlush(renderer_);  // what was drawn before lies under what is painted
    return surface;
}

// As the renderer places a rect: scaled to output pixels and truncated, in the viewport.
bool SdlSpritePainter::Covered(const SDL_Surface* surface, const SDL_FRect& place, SDL_Rect& whole,
                               SDL_Rect& clipped) const {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const SDL_Rect shown = Viewport(surface);
    whole = {shown.x + static_cast<int>(place.x * scaleX), shown.y + static_cast<int>(place.y * scaleY),
             static_cast<int>(place.w * scaleX), static_cast<int>(place.h * scaleY)};
    const SDL_Rect paintable = Paintable(surface);
    const int left = std::max(whole.x, paintable.x), top = std::max(whole.y, paintable.y);
    const int right = std::min(whole.x + whole.w, paintable.x + paintable.w);
    const int bottom = std::min(whole.y + whole.h, paintable.y + paintable.h);
    clipped = {left, top, right - left, bottom - top};
    return left < right && top < bottom;
}

// Each byte becomes (byte * (256 - alpha) + colour * alpha) / 256.
bool SdlSpritePainter::Blend(const SDL_FRect& place, SDL_Color colour) {
    bool swapped = false;
    SDL_Surface* surface = Ready(swapped);
    if (!surface) return false;
    SDL_Rect whole, clipped;
    if (!Covered(surface, place, whole, clipped)) return true;
    const int left = clipped.x, top = clipped.y, right = clipped.x + clipped.w, bottom = clipped.y + clipped.h;
    const std::uint16_t alpha = colour.a, keep = 256 - alpha;
    // A pixel's bytes in memory, lowest first: blue, green, red, alpha for ARGB8888 on a
    // little-endian machine.
    const auto red = static_cast<std::uint16_t>(colour.r * alpha), green = static_cast<std::uint16_t>(colour.g * alpha),
               blue = static_cast<std::uint16_t>(colour.b * alpha), opaque = static_cast<std::uint16_t>(255 * alpha);
    std::uint16_t order[4] = {swapped ? red : blue, green, swapped ? blue : red, opaque};
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN) std::swap(order[0], order[3]), std::swap(order[1], order[2]);
    const std::size_t bytes = static_cast<std::size_t>(right - left) * 4;
    if (cover_.size() < bytes) cover_.resize(bytes);
    for (std::size_t i = 0; i < bytes; ++i) cover_[i] = order[i % 4];
    for (int y = top; y < bottom; ++y)
        BlendRow(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + left * 4,
                 cover_.data(), bytes, keep);
    return true;
}

bool SdlSpritePainter::Copy(SDL_Texture* texture, const SDL_FRect& place) {
    bool swapped = false;
    int width = 0, height = 0;
    SDL_Surface* surface = Ready(swapped);
    if (!surface || !Readable(texture, width, height)) return false;
    SDL_Rect whole, clipped;
    if (!Covered(surface, place, whole, clipped)) return true;
    const SDL_Rect shown = Viewport(surface), output{0, 0, surface->w, surface->h};
    SDL_Rect screen{0, 0, 0, 0};
    SDL_IntersectRect(&shown, &output, &screen);
    const TextureOutline* outline = TextureOutline::Find(texture);
    const bool backdrop = outline && whole.x <= screen.x && whole.y <= screen.y &&
                          whole.x + whole.w >= screen.x + screen.w && whole.y + whole.h >= screen.y + screen.h;
    Uint32* const pixels = static_cast<Uint32*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    if (!backdrop) return Scale(texture, whole, clipped, swapped, pixels + clipped.y * pitch + clipped.x, pitch);
    // A backdrop: scaled over the whole screen once, then copied from there while it is the same.
    Scaled wanted{outline->Made(), whole, screen, swapped, {}};
    if (!backdrop_.Same(wanted)) {
        wanted.pixels = std::move(backdrop_.pixels);  // its memory, reused
        wanted.pixels.resize(static_cast<std::size_t>(screen.w) * screen.h);
        backdrop_ = {};
        if (!Scale(texture, whole, screen, swapped, wanted.pixels.data(), screen.w)) return false;
        backdrop_ = std::move(wanted);
    }
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y)
        std::memcpy(pixels + y * pitch + clipped.x,
                    backdrop_.pixels.data() + static_cast<std::ptrdiff_t>(y - screen.y) * screen.w + (clipped.x - screen.x),
                    static_cast<std::size_t>(clipped.w) * 4);
    return true;
}

// The output pixels `area` of the texture placed over `whole`, nearest texel, into `rows`
// (`pitch` pixels apart), from its top left pixel: a texel row is scaled once, and the rows
// that show the same one copy it as memory.
bool SdlSpritePainter::Scale(SDL_Texture* texture, const SDL_Rect& whole, const SDL_Rect& area, bool swapped,
                             Uint32* rows, int pitch) {
    int width = 0, height = 0;
    void* pixels = nullptr;
    int texturePitch = 0;
    if (!Readable(texture, width, height) || SDL_LockTexture(texture, nullptr, &pixels, &texturePitch) != 0)
        return false;
    const auto rowOf = [&](int y) { return rows + static_cast<std::ptrdiff_t>(y - area.y) * pitch; };
    const std::uint32_t uFirst = TexelAt(area.x - whole.x, whole.w, width);
    const std::uint32_t uStep = static_cast<std::uint32_t>((static_cast<std::int64_t>(width) << 16) / whole.w);
    const std::size_t bytes = static_cast<std::size_t>(area.w) * 4;
    int scaled = -1;  // the texel row the row before shows
    for (int y = area.y; y < area.y + area.h; ++y) {
        const int v = static_cast<int>(TexelAt(y - whole.y, whole.h, height) >> 16);
        if (v == scaled) {
            std::memcpy(rowOf(y), rowOf(y - 1), bytes);
            continue;
        }
        const auto* texels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                             static_cast<std::ptrdiff_t>(v) * texturePitch);
        (swapped ? ScaleRow<true> : ScaleRow<false>)(texels, rowOf(y), area.w, uFirst, uStep);
        scaled = v;
    }
    SDL_UnlockTexture(texture);
    return true;
}

bool SdlSpritePainter::Blit(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& place, SDL_Color tint) {
    bool swapped = false;
    int width = 0, height = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_Surface* surface = Ready(swapped);
    if (!surface || !Readable(texture, width, height) || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        mode != SDL_BLENDMODE_BLEND)
        return false;
    const bool alpha = surface->format->Amask != 0;
    const SDL_Rect texels{0, 0, width, height};
    SDL_Rect within{0, 0, 0, 0};
    SDL_Rect whole, clipped;
    const bool shows = Covered(surface, place, whole, clipped);
    if ((swapped && !alpha) || !SDL_IntersectRect(&source, &texels, &within) || !SDL_RectEquals(&within, &source) ||
        whole.w != source.w || whole.h != source.h)
        return false;  // a target or a copy SDL's blit is not known to draw so
    if (!shows) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const BlitBlend blend{tint, tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255, swapped, alpha};
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                           static_cast<std::ptrdiff_t>(source.y + y - whole.y) * pitch) +
                           source.x + (clipped.x - whole.x);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch) + clipped.x;
        BlitRow(from, row, clipped.w, blend);
    }
    SDL_UnlockTexture(texture);
    return true;
}

bool SdlSpritePainter::Paint(SDL_Texture* texture, const std::array<Vec2, 4>& corners, SDL_Color tint,
                             const SDL_Rect* part) {
    bool swapped = false;
    int textureWidth = 0, textureHeight = 0;
    SDL_Surface* surface = Ready(swapped);
    if (!surface || !Readable(texture, textureWidth, textureHeight)) return false;
    SDL_Rect shownPart{0, 0, textureWidth, textureHeight};
    if (part && !SDL_IntersectRect(part, &shownPart, &shownPart)) return true;
    const int width = shownPart.w, height = shownPart.h;
    const Vec2 &bottomLeft = corners[0], &bottomRight = corners[1], &topRight = corners[2], &topLeft = corners[3];
    const Vec2 skew = (topRight - topLeft) - (bottomRight - bottomLeft);
    if (std::fabs(skew.x) > 0.01f || std::fabs(skew.y) > 0.01f) return false;

    // Reference pixels to output pixels, as the renderer maps them (its scale, then the
    // letterbox's offset), and the part of the output it draws in.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const SDL_Rect shown = Viewport(surface), paintable = Paintable(surface);
    const int left = shown.x, top = shown.y;
    const auto output = [&](Vec2 p) {
        return Vec2{static_cast<float>(left) + p.x * scaleX, static_cast<float>(top) + p.y * scaleY};
    };
    // The texel grid: its origin (the top left corner) and one texel along u and along v.
    const Vec2 origin = output(topLeft), alongU = (output(topRight) - origin) * (1.0f / static_cast<float>(width)),
               alongV = (output(bottomLeft) - origin) * (1.0f / static_cast<float>(height));
    const double determinant = double{alongU.x} * alongV.y - double{alongU.y} * alongV.x;
    if (std::fabs(determinant) < 1e-9) return true;  // edge on: nothing shows
    const double uPerX = alongV.y / determinant, uPerY = -alongV.x / determinant;
    const double vPerX = -alongU.y / determinant, vPerY = alongU.x / determinant;

    float lowest = origin.y, highest = origin.y;
    for (const Vec2& corner : corners) {
        lowest = std::min(lowest, output(corner).y);
        highest = std::max(highest, output(corner).y);
    }
    const int firstRow = std::max(paintable.y, static_cast<int>(std::floor(lowest)));
    const int lastRow = std::min(paintable.y + paintable.h - 1, static_cast<int>(std::ceil(highest)));
    if (firstRow > lastRow) return true;

    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    const Tinting tinting = tint.r != 255 || tint.g != 255 || tint.b != 255 ? Tinting::Colour
                            : tint.a != 255                                ? Tinting::Alpha
                                                                           : Tinting::None;
    using Painting = void (*)(const Span&, const Texels&, SDL_Color);
    constexpr Painting kPaintings[3][2] = {
        {&PaintSpan<Tinting::None, false>, &PaintSpan<Tinting::None, true>},
        {&PaintSpan<Tinting::Alpha, false>, &PaintSpan<Tinting::Alpha, true>},
        {&PaintSpan<Tinting::Colour, false>, &PaintSpan<Tinting::Colour, true>}};
    const Painting paint = kPaintings[static_cast<int>(tinting)][swapped ? 1 : 0];
    const TextureOutline* outline = TextureOutline::Find(texture);
    std::optional<OutlineCut> cut;  // none for a texture without an outline: its whole box
    if (outline) cut.emplace(*outline, uPerX, vPerX, SDL_Point{shownPart.x, shownPart.y});
    const Texels texels{static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(shownPart.y) * pitch +
                            static_cast<std::ptrdiff_t>(shownPart.x) * 4,
                        pitch, width, height};
    constexpr double kOne = 65536;  // texel steps in 16.16 fixed point
    for (int y = firstRow; y <= lastRow; ++y) {
        // u and v at the centre of the row's pixel column 0.
        const double dy = y + 0.5 - origin.y, dx = 0.5 - origin.x;
        const double u0 = uPerX * dx + uPerY * dy, v0 = vPerX * dx + vPerY * dy;
        double first = paintable.x, last = paintable.x + paintable.w - 1;
        Narrow(u0, uPerX, 0, width, first, last);
        Narrow(v0, vPerX, 0, height, first, last);
        const int from = static_cast<int>(std::ceil(first)), to = static_cast<int>(std::floor(last));
        if (from > to) continue;
        Span span{reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * surface->pitch),
                        from,
                        to,
                        static_cast<std::int64_t>((u0 + uPerX * from) * kOne),
                        static_cast<std::int64_t>((v0 + vPerX * from) * kOne),
                        static_cast<std::int64_t>(uPerX * kOne),
                        static_cast<std::int64_t>(vPerX * kOne)};
        if (cut) {
            double shownFirst = from, shownLast = to;
            cut->Narrow(u0, v0, shownFirst, shownLast);
            if (shownFirst > shownLast) continue;
            Trim(span, static_cast<int>(std::ceil(shownFirst)), static_cast<int>(std::floor(shownLast)));
        }
        if (span.from > span.to) continue;
        paint(span, texels, tint);
    }
    SDL_UnlockTexture(texture);
    return true;
}

} // namespace engine
