/*
 * Works on rows of pixels: filling, blending over them, scaling a colour by coverage, tinting, and
 * filtering texels bilinearly into a row. Each operation is a plain loop in Portable, built on the
 * PixelBlend arithmetic, and under SSE2 also a loop over groups of four that leaves the last zero
 * to three pixels to Portable. One row can therefore mix both paths, so the two must round alike
 * or seams would show inside it. Sampling comes in three forms: SampleColumns takes a position per
 * column, SampleRun steps one texel per pixel, and SampleScattered reads the offsets and weights
 * that Scatter has written beforehand. The sampled, tinted or covered row can then serve as the
 * premultiplied sources of Blend.
 */
#include "platform/render/PixelSpans.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/render/TexelMapping.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::PixelSpans {

namespace Portable {

// Replaces the pixels outright, alpha included; nothing of the old row is blended in.
void Fill(Color32* row, Color32 color, int count) { std::fill_n(row, count, color); }

// The sources must be premultiplied: Over adds them to the dimmed pixel byte by byte, and a colour
// above its own alpha could carry into the next channel.
void Blend(Color32* row, const Color32* sources, int count) {
    for (int i = 0; i < count; ++i) PixelBlend::Over(row[i], PixelBlend::Pack(sources[i]));
}

void BlendSolid(Color32* row, std::uint32_t source, int count) {
    for (int i = 0; i < count; ++i) PixelBlend::Over(row[i], source);
}

// Scales all four channels alike, alpha too, so a premultiplied colour stays premultiplied.
// Coverage 255 gives the colour back exactly and 0 gives a transparent pixel; a channel of 200 at
// coverage 128 becomes 100.
void Cover(const std::uint8_t* coverage, std::uint32_t color, Color32* out, int count) {
    using PixelBlend::EvenBytes;
    using PixelBlend::ScaleEven;
    for (int i = 0; i < count; ++i)
        out[i] = PixelBlend::Unpack(ScaleEven(color & EvenBytes, coverage[i]) |
                                    ScaleEven((color >> 8) & EvenBytes, coverage[i]) << 8);
}

// Pixel i depends on source i alone and is read before it is written, so out may be the same row
// as sources.
void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint) {
    for (int i = 0; i < count; ++i) out[i] = PixelBlend::Unpack(tint.Apply(PixelBlend::Pack(sources[i])));
}

// Blends two texel rows with one vertical weight for the whole run, while each column brings its
// own texel index and horizontal weight. The texel at first + 1 is read even when its weight is 0,
// so it must be readable in both rows.
void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count) {
    using PixelBlend::Pack;
    for (int i = 0; i < count; ++i) {
        const std::int32_t first = columns[i].first;
        // The low half of the column's weight is enough here; the SSE2 version uses the whole
        // 32-bit field and needs the weight in both halves.
        out[i] = PixelBlend::Unpack(PixelBlend::Bilinear(Pack(lower[first]), Pack(lower[first + 1]), Pack(upper[first]),
                                                         Pack(upper[first + 1]), columns[i].weight & 0xFFFF, weight));
    }
}

// Turns a straight walk through the texture, which may move in u and v at once, into a lower and
// an upper texel offset and two weights per pixel. It touches no texels, so SampleScattered can do
// the reading in a separate pass.
void Scatter(const TexelWalk& walk, const ScatteredTexels& out, int count) {
    const std::int64_t left = FixedCoordinate::Texel(walk.left), right = FixedCoordinate::Texel(walk.right);
    const std::int64_t bottom = FixedCoordinate::Texel(walk.bottom), top = FixedCoordinate::Texel(walk.top);
    std::int64_t u = walk.u, v = walk.v;
    // The walk is advanced in 64-bit integers, so repeated steps add up without rounding drift.
    for (int i = 0; i < count; ++i, u += walk.du, v += walk.dv) {
        const TexelPair tx = TexelPair::At(u, left, right);
        const TexelPair ty = TexelPair::At(v, bottom, top);
        // Only the left texel's offset is kept for each row; SampleScattered takes the right one
        // as the texel after it.
        out.lower[i] = ty.first * walk.stride + tx.first;
        out.upper[i] = ty.second * walk.stride + tx.first;
        // A pair is clamped to one texel only where the coordinate is on it, with a weight of 0.
        out.right[i] = tx.weight | tx.weight << 16;
        // The weight is stored in both 16-bit halves because the SSE2 filter multiplies 16-bit
        // lanes, two channels to a pixel at a time. A weight of 128 is stored as 0x00800080.
        out.up[i] = ty.weight | ty.weight << 16;
    }
}

// Needs the arrays filled by Scatter for at least count pixels, with the same texture stride as
// the walk had. Two neighbouring texels are read at each offset, whatever the weights are.
void SampleScattered(const Color32* texels, const ScatteredTexels& at, Color32* out, int count) {
    using PixelBlend::Pack;
    for (int i = 0; i < count; ++i) {
        const Color32* lower = texels + at.lower[i];
        const Color32* upper = texels + at.upper[i];
        out[i] = PixelBlend::Unpack(PixelBlend::Bilinear(Pack(lower[0]), Pack(lower[1]), Pack(upper[0]), Pack(upper[1]),
                                                         at.right[i] & 0xFFFF, at.up[i] & 0xFFFF));
    }
}

// For a run that moves exactly one texel per pixel, where both weights stay constant. It reads
// count + 1 texels from each row, as the right texel of one pixel is the left texel of the next.
// The weights are plain values here, not doubled into two halves.
void SampleRun(const Color32* lower, const Color32* upper, std::uint32_t right, std::uint32_t up, Color32* out,
               int count) {
    using PixelBlend::Pack;
    for (int i = 0; i < count; ++i)
        out[i] = PixelBlend::Unpack(
            PixelBlend::Bilinear(Pack(lower[i]), Pack(lower[i + 1]), Pack(upper[i]), Pack(upper[i + 1]), right, up));
}

}  // namespace Portable

#if defined(__SSE2__)

namespace {

const __m128i Zero = _mm_setzero_si128();

// Whether source-over of the sources onto the pixels is the opaque-pixel arithmetic for each of
// the four: the pixel is opaque, or the source is transparent or opaque.
bool OpaqueArithmeticHolds(__m128i pixels, __m128i sourceAlpha) {
    // A transparent source works on any pixel because its keep factor of 255 returns the channels
    // unchanged, and an opaque one because its factor of 0 removes the pixel altogether.
    const __m128i full = _mm_set1_epi32(255);
    const __m128i pixelAlpha = _mm_srli_epi32(pixels, 24);
    const __m128i holds =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(pixelAlpha, full), _mm_cmpeq_epi32(sourceAlpha, full)),
                     _mm_cmpeq_epi32(sourceAlpha, Zero));
    return _mm_movemask_epi8(holds) == 0xFFFF;
}

// Each 16-bit channel times its factor (0..255) over 255, rounded, as PixelBlend::ScaleEven does
// it: with x = c × f + 128, (x + (x >> 8)) >> 8 is (x × 257) >> 16 for every x below 65536.
__m128i Scale(__m128i channels, __m128i factors) {
    // The largest x is 255 × 255 + 128 = 65153, which fits an unsigned 16-bit lane. For 200 × 127,
    // x is 25528 and the result is 100.
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(x, _mm_set1_epi16(257));
}

// Whether all four pixels are opaque.
bool AllOpaque(__m128i pixels) {
    // With the colour bits forced to one, a lane is all ones exactly when its alpha is 255, so a
    // single comparison decides.
    const __m128i ones = _mm_set1_epi32(-1);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(pixels, _mm_set1_epi32(0x00FFFFFF)), ones)) == 0xFFFF;
}

// What shows of each of four opaque pixels under its source: 255 less the source's alpha, as
// 16-bit factors for the low two pixels and the high two.
void KeepFactors(__m128i sourceAlpha, __m128i& low, __m128i& high) {
    __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), sourceAlpha);
    // Doubling the factor within its 32-bit lane and then unpacking the lane with itself gives
    // four equal 16-bit factors per pixel, in line with the four channels that OverOpaque widens.
    keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    low = _mm_unpacklo_epi32(keep, keep);
    high = _mm_unpackhi_epi32(keep, keep);
}

// Source-over of four sources onto four pixels where OpaqueArithmeticHolds.
__m128i OverOpaque(__m128i pixels, __m128i sources, __m128i keepLow, __m128i keepHigh) {
    const __m128i low = Scale(_mm_unpacklo_epi8(pixels, Zero), keepLow);
    const __m128i high = Scale(_mm_unpackhi_epi8(pixels, Zero), keepHigh);
    // The bytes cannot overflow while the source is premultiplied: a channel of 50 with alpha 128
    // over a pixel channel of 200 gives 50 + 100 = 150. Alpha is handled by the same sum, 128 +
    // 127 = 255, so an opaque pixel stays opaque.
    return _mm_add_epi8(sources, _mm_packus_epi16(low, high));
}

}  // namespace

void Blend(Color32* row, const Color32* sources, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sources + i));
        const __m128i sourceAlpha = _mm_srli_epi32(s, 24);
        const int transparent = _mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, Zero));
        // Skipping here leaves the row neither read nor written, which makes fully transparent
        // stretches cheap.
        if (transparent == 0xFFFF) continue;
        __m128i* at = reinterpret_cast<__m128i*>(row + i);
        // Four opaque sources simply replace the pixels, so the old ones need not be loaded and
        // their alpha does not matter.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sourceAlpha, _mm_set1_epi32(255))) == 0xFFFF) {
            _mm_storeu_si128(at, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(at);
        // The cheaper test comes first, as opaque pixels already satisfy the second. A group with
        // a translucent source over a translucent pixel goes to the portable loop, because the
        // result must be divided by its new alpha, pixel by pixel.
        if (!AllOpaque(d) && !OpaqueArithmeticHolds(d, sourceAlpha)) {
            Portable::Blend(row + i, sources + i, 4);
            continue;
        }
        __m128i keepLow, keepHigh;
        KeepFactors(sourceAlpha, keepLow, keepHigh);
        _mm_storeu_si128(at, OverOpaque(d, s, keepLow, keepHigh));
    }
    Portable::Blend(row + i, sources + i, count - i);
}

void BlendSolid(Color32* row, std::uint32_t source, int count) {
    const __m128i s = _mm_set1_epi32(static_cast<int>(source));
    const __m128i sourceAlpha = _mm_srli_epi32(s, 24);
    // With one source for the whole run the keep factors are the same everywhere, so they are
    // worked out once outside the loop.
    __m128i keepLow, keepHigh;
    KeepFactors(sourceAlpha, keepLow, keepHigh);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + i);
        const __m128i d = _mm_loadu_si128(at);
        // The pixels under the run may differ in alpha, so this is decided for each group even
        // though the source never changes.
        if (!AllOpaque(d) && !OpaqueArithmeticHolds(d, sourceAlpha)) {
            Portable::BlendSolid(row + i, source, 4);
            continue;
        }
        _mm_storeu_si128(at, OverOpaque(d, s, keepLow, keepHigh));
    }
    Portable::BlendSolid(row + i, source, count - i);
}

void Cover(const std::uint8_t* coverage, std::uint32_t color, Color32* out, int count) {
    // The colour's four channels widened to 16 bits, twice over: one register that serves both the
    // low and the high pair of pixels.
    const __m128i channels = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), Zero);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        std::int32_t four;
        // Coverage bytes have no alignment to rely on, so four of them are copied into an integer
        // rather than read through a cast pointer.
        std::memcpy(&four, coverage + i, sizeof four);
        // Scaling by zero would also give zero; this only spares the multiplications where the
        // shape covers nothing.
        if (four == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Zero);
            continue;
        }
        // Each pixel's coverage in the four 16-bit lanes of its channels.
        const __m128i each = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), Zero);
        // Coverages a, b, c, d become a a b b c c d d here, and unpacking that with itself gives a
        // a a a b b b b for the low two pixels and c c c c d d d d for the high two.
        const __m128i spread = _mm_unpacklo_epi16(each, each);
        const __m128i low = Scale(channels, _mm_unpacklo_epi32(spread, spread));
        const __m128i high = Scale(channels, _mm_unpackhi_epi32(spread, spread));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
    Portable::Cover(coverage + i, color, out + i, count - i);
}

void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint) {
    // The intrinsic lists the highest lane first, so red comes last to land in the lowest lane,
    // where unpacking a pixel puts its red byte. The factors need 16-bit lanes because a
    // multiplier of 1 is 256, which no byte can hold.
    const __m128i factors = _mm_set_epi16(
        static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r),
        static_cast<short>(tint.a), static_cast<short>(tint.b), static_cast<short>(tint.g), static_cast<short>(tint.r));
    const __m128i half = _mm_set1_epi16(128);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sources + i));
        // (c × t + 128) >> 8 stays within 16 bits: c is at most 255 and t at most 256.
        const __m128i low =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, Zero), factors), half), 8);
        const __m128i high =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, Zero), factors), half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
    Portable::Tint(sources + i, out + i, count - i, tint);
}

namespace {

// Four pairs of neighbouring texels as two vectors: the four first texels and the four after them.
[[gnu::always_inline]] inline void LoadPairs(const Color32* pair0, const Color32* pair1, const Color32* pair2,
                                             const Color32* pair3, __m128i& first, __m128i& second) {
    // Loads 8 bytes, the texel and its right neighbour, so both must be readable even where the
    // neighbour will count for nothing.
    auto pair = [](const Color32* texel) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texel)); };
    const __m128 low = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(pair0), pair(pair1)));
    const __m128 high = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(pair2), pair(pair3)));
    // The float shuffle is used because it can pick lanes from two registers at once; the casts
    // only relabel the bits. Lanes 0 and 2 of each half are the first texels, lanes 1 and 3 their
    // neighbours.
    first = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
    second = _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
}

// PixelBlend::Bilinear of four pixels: their four texels, and the weights of the right column
// and the upper row, each in both 16-bit halves of its pixel's lane.
[[gnu::always_inline]] inline __m128i Bilinear(__m128i lowerLeft, __m128i lowerRight, __m128i upperLeft,
                                               __m128i upperRight, __m128i wx, __m128i wy) {
    const __m128i evenMask = _mm_set1_epi32(static_cast<int>(PixelBlend::EvenBytes));
    const __m128i oddMask = _mm_set1_epi32(static_cast<int>(PixelBlend::OddBytes));
    const __m128i half = _mm_set1_epi16(0x80);
    // The product reaches 255 × 255 = 65025, which is valid only as an unsigned lane, hence the
    // logical shift.
    const __m128i w11 = _mm_srli_epi16(_mm_mullo_epi16(wx, wy), 8);
    const __m128i w10 = _mm_sub_epi16(wx, w11);
    const __m128i w01 = _mm_sub_epi16(wy, w11);
    // Taking w00 as what remains keeps the sum at 256 despite the rounding in w11. With wx 128 and
    // wy 64, w11 is 32, w10 is 96, w01 is 32 and w00 is 96.
    const __m128i w00 = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), wx), w01);
    auto mix = [&](__m128i a, __m128i b, __m128i c, __m128i d) {
        // Per 16-bit lane at most 255 × 256 + 128: no carry between lanes.
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, w00), _mm_mullo_epi16(b, w10));
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(c, w01));
        sum = _mm_add_epi16(sum, _mm_mullo_epi16(d, w11));
        return _mm_add_epi16(sum, half);
    };
    auto even = [&](__m128i v) { return _mm_and_si128(v, evenMask); };
    auto odd = [](__m128i v) { return _mm_srli_epi16(v, 8); };
    const __m128i e = mix(even(lowerLeft), even(lowerRight), even(upperLeft), even(upperRight));
    const __m128i o = mix(odd(lowerLeft), odd(lowerRight), odd(upperLeft), odd(upperRight));
    // The odd channels belong in the upper byte of each lane, where their result already stands,
    // so they are masked in place; the even ones have to be shifted down.
    return _mm_or_si128(_mm_srli_epi16(e, 8), _mm_and_si128(o, oddMask));
}

}  // namespace

void Fill(Color32* row, Color32 color, int count) {
    const __m128i value = _mm_set1_epi32(static_cast<int>(PixelBlend::Pack(color)));
    int i = 0;
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), value);
    Portable::Fill(row + i, color, count - i);
}

void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count) {
    // The weight is spread over all the 16-bit lanes, the form Bilinear expects.
    const __m128i wy = _mm_set1_epi16(static_cast<short>(weight));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const Column* c = columns + i;
        // Reads two columns as four 32-bit lanes, so Column must stay 8 bytes: the texel index,
        // then the weight. The float type serves only the shuffle below, which gathers the four
        // weights; no arithmetic is done on it.
        const __m128 c01 = _mm_loadu_ps(reinterpret_cast<const float*>(c));
        const __m128 c23 = _mm_loadu_ps(reinterpret_cast<const float*>(c + 2));
        const __m128i wx = _mm_castps_si128(_mm_shuffle_ps(c01, c23, _MM_SHUFFLE(3, 1, 3, 1)));
        __m128i ll, lr, ul, ur;
        LoadPairs(lower + c[0].first, lower + c[1].first, lower + c[2].first, lower + c[3].first, ll, lr);
        LoadPairs(upper + c[0].first, upper + c[1].first, upper + c[2].first, upper + c[3].first, ul, ur);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Bilinear(ll, lr, ul, ur, wx, wy));
    }
    Portable::SampleColumns(lower, upper, weight, columns + i, out + i, count - i);
}

namespace {

// Whether every coordinate of the walk, and four steps of it, fit in 32 bits with room to spare.
bool FitsIn32Bits(std::int64_t start, std::int64_t step, int count) {
    // With 16 fraction bits this is 8192 texels either way. The walk is linear, so checking both
    // ends covers everything between. The loop can run up to four steps beyond the end, and with
    // each step below 2^27 that adds less than 2^29, which keeps every lane under 2^30.
    constexpr std::int64_t Limit = std::int64_t{1} << 29;
    const std::int64_t end = start + step * std::max(count - 1, 0);
    return std::abs(start) < Limit && std::abs(end) < Limit && std::abs(step) < Limit / 4;
}

// The larger of each pair of 32-bit lanes, and the smaller (SSE2 has no such instruction).
__m128i Max32(__m128i a, __m128i b) {
    // The comparison yields a mask of all ones or all zeros per lane, which then selects a or b
    // without a branch.
    const __m128i greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(greater, a), _mm_andnot_si128(greater, b));
}
__m128i Min32(__m128i a, __m128i b) {
    const __m128i greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(greater, b), _mm_andnot_si128(greater, a));
}

// A texel coordinate's weight (0..255 of 256) in both halves of its lane.
__m128i Weights(__m128i coordinate) {
    // Of the 16 fraction bits the upper 8 form the weight: 3.5 texels is 229376, and shifted by 8
    // and masked that gives 128.
    const __m128i weight = _mm_and_si128(_mm_srli_epi32(coordinate, 8), _mm_set1_epi32(255));
    return _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
}

}  // namespace

void Scatter(const TexelWalk& walk, const ScatteredTexels& out, int count) {
    // One coordinate out of range sends the whole run to the 64-bit loop; narrowing it would wrap
    // and pick the wrong texels.
    if (!FitsIn32Bits(walk.u, walk.du, count) || !FitsIn32Bits(walk.v, walk.dv, count)) {
        Portable::Scatter(walk, out, count);
        return;
    }
    auto lanes = [](std::int64_t start, std::int64_t step) {
        // Lane 0 holds the first pixel, so storing a register writes the results in pixel order.
        return _mm_setr_epi32(static_cast<int>(start), static_cast<int>(start + step),
                              static_cast<int>(start + 2 * step), static_cast<int>(start + 3 * step));
    };
    __m128i u = lanes(walk.u, walk.du), v = lanes(walk.v, walk.dv);
    // Each register holds four successive pixels, so moving on to the next group takes four steps
    // at once.
    const __m128i du = _mm_set1_epi32(static_cast<int>(4 * walk.du)),
                  dv = _mm_set1_epi32(static_cast<int>(4 * walk.dv));
    const __m128i left = _mm_set1_epi32(walk.left << 16), right = _mm_set1_epi32(walk.right << 16);
    const __m128i bottom = _mm_set1_epi32(walk.bottom << 16), top = _mm_set1_epi32(walk.top << 16);
    const __m128i topRow = _mm_set1_epi32(walk.top);
    // Row indices and the stride are below 2^15, so one 16-bit multiply-add forms each product.
    const __m128i stride = _mm_set1_epi32(walk.stride);
    int i = 0;
    for (; i + 4 <= count; i += 4, u = _mm_add_epi32(u, du), v = _mm_add_epi32(v, dv)) {
        // Clamping comes before the coordinate is split into index and weight. A position beyond
        // the edge thus lands exactly on the edge texel with a fraction of 0, instead of keeping a
        // weight towards a texel outside.
        const __m128i cu = Min32(Max32(u, left), right);
        const __m128i cv = Min32(Max32(v, bottom), top);
        const __m128i column = _mm_srai_epi32(cu, 16);
        const __m128i row = _mm_srai_epi32(cv, 16);
        // The top row has no row above it, so it is paired with itself; its weight is 0 there
        // anyway.
        const __m128i above = Min32(_mm_add_epi32(row, _mm_set1_epi32(1)), topRow);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.lower + i), _mm_add_epi32(_mm_madd_epi16(row, stride), column));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.upper + i),
                         _mm_add_epi32(_mm_madd_epi16(above, stride), column));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.right + i), Weights(cu));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.up + i), Weights(cv));
    }
    // The remaining pixels start from the original 64-bit walk moved on by i steps, so they
    // continue exactly where the groups ended.
    TexelWalk rest = walk;
    rest.u += i * walk.du;
    rest.v += i * walk.dv;
    Portable::Scatter(rest, {out.lower + i, out.upper + i, out.right + i, out.up + i}, count - i);
}

void SampleScattered(const Color32* texels, const ScatteredTexels& at, Color32* out, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const std::int32_t* lower = at.lower + i;
        const std::int32_t* upper = at.upper + i;
        __m128i ll, lr, ul, ur;
        LoadPairs(texels + lower[0], texels + lower[1], texels + lower[2], texels + lower[3], ll, lr);
        LoadPairs(texels + upper[0], texels + upper[1], texels + upper[2], texels + upper[3], ul, ur);
        // Scatter has already put each weight in both halves of its lane, so the arrays load
        // straight into the form Bilinear takes.
        const __m128i wx = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at.right + i));
        const __m128i wy = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at.up + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Bilinear(ll, lr, ul, ur, wx, wy));
    }
    Portable::SampleScattered(texels, {at.lower + i, at.upper + i, at.right + i, at.up + i}, out + i, count - i);
}

void SampleRun(const Color32* lower, const Color32* upper, std::uint32_t right, std::uint32_t up, Color32* out,
               int count) {
    const __m128i wx = _mm_set1_epi16(static_cast<short>(right));
    const __m128i wy = _mm_set1_epi16(static_cast<short>(up));
    auto load = [](const Color32* texels) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels)); };
    int i = 0;
    // The right-hand texels come from a second load one texel further on. The last group ends at
    // texel i + 4, which is at most count, so this reads no further than the portable loop does.
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         Bilinear(load(lower + i), load(lower + i + 1), load(upper + i), load(upper + i + 1), wx, wy));
    Portable::SampleRun(lower + i, upper + i, right, up, out + i, count - i);
}

#else

// Without SSE2 the same functions forward to the portable loops, so callers need not know which
// build they are in. An operation added above needs its counterpart here as well.
void Fill(Color32* row, Color32 color, int count) { Portable::Fill(row, color, count); }
void Scatter(const TexelWalk& walk, const ScatteredTexels& out, int count) { Portable::Scatter(walk, out, count); }
void Blend(Color32* row, const Color32* sources, int count) { Portable::Blend(row, sources, count); }
void BlendSolid(Color32* row, std::uint32_t source, int count) { Portable::BlendSolid(row, source, count); }
void Cover(const std::uint8_t* coverage, std::uint32_t color, Color32* out, int count) {
    Portable::Cover(coverage, color, out, count);
}
void Tint(const Color32* sources, Color32* out, int count, const PixelBlend::Tint& tint) {
    Portable::Tint(sources, out, count, tint);
}
void SampleColumns(const Color32* lower, const Color32* upper, std::uint32_t weight, const Column* columns,
                   Color32* out, int count) {
    Portable::SampleColumns(lower, upper, weight, columns, out, count);
}
void SampleScattered(const Color32* texels, const ScatteredTexels& at, Color32* out, int count) {
    Portable::SampleScattered(texels, at, out, count);
}
void SampleRun(const Color32* lower, const Color32* upper, std::uint32_t right, std::uint32_t up, Color32* out,
               int count) {
    Portable::SampleRun(lower, upper, right, up, out, count);
}

#endif

}  // namespace Platform::PixelSpans
