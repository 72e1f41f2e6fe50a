#include "platform/render/BandRasterizer.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/render/RenderTarget.h"

namespace Platform {

namespace {

using PixelBlend::Unpack;

constexpr std::int64_t FixedOne = std::int64_t{1} << 16;

// The pixels [x0, x1) of row y narrowed to those whose texels (x + offsetX, y + offsetY) lie in
// [0, width) × [0, height) of a source; false when none do.
bool ShiftedSpan(int y, int& x0, int& x1, int offsetX, int offsetY, int width, int height) {
    if (y + offsetY < 0 || y + offsetY >= height) return false;
    x0 = std::max(x0, -offsetX);
    x1 = std::min(x1, width - offsetX);
    return x0 < x1;
}

// The mask's coverage at a fixed-point coordinate, filtered along x and then y.
std::uint32_t CoverageAt(const MaskPaint& paint, std::int64_t u, std::int64_t v) {
    const TexelPair tx = TexelPair::At(u, 0, FixedCoordinate::Texel(paint.right));
    const TexelPair ty = TexelPair::At(v, 0, FixedCoordinate::Texel(paint.top));
    const std::uint8_t* lower = paint.coverage + static_cast<std::ptrdiff_t>(ty.first) * paint.stride;
    const std::uint8_t* upper = paint.coverage + static_cast<std::ptrdiff_t>(ty.second) * paint.stride;
    const std::uint32_t bottomMix = lower[tx.first] * (256 - tx.weight) + lower[tx.second] * tx.weight;
    const std::uint32_t topMix = upper[tx.first] * (256 - tx.weight) + upper[tx.second] * tx.weight;
    return (bottomMix * (256 - ty.weight) + topMix * ty.weight + 32768) >> 16;
}

// A texel pair's weight in both halves of a word.
std::uint32_t Doubled(std::uint32_t weight) { return weight | weight << 16; }

// a / b rounded up, for b > 0.
std::int64_t CeilingOf(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

// The samples of count pixels of an unscaled row from the texel rows lower and upper, the first
// pixel at the fixed-point coordinate start: a texel apart with the same weight, but for the pixels
// outside the source's first and last texel centres, which clamp to them.
void SampleUnscaled(const TexturePaint& paint, const Color32* lower, const Color32* upper, std::uint32_t up,
                    std::int64_t start, Color32* out, int count) {
    constexpr std::int64_t One = std::int64_t{1} << 16;
    const std::int64_t left = FixedCoordinate::Texel(paint.left), right = FixedCoordinate::Texel(paint.right);
    auto clamped = [&](std::int64_t pixels, std::int64_t low) {
        return static_cast<int>(std::clamp<std::int64_t>(pixels, low, count));
    };
    const int first = clamped(CeilingOf(left - start, One), 0);
    const int end = clamped(CeilingOf(right - start, One), first);
    auto edge = [&](int i) {
        const TexelPair tx = TexelPair::At(start + i * One, left, right);
        out[i] = Unpack(PixelBlend::Bilinear(PixelBlend::Pack(lower[tx.first]), PixelBlend::Pack(lower[tx.second]),
                                             PixelBlend::Pack(upper[tx.first]), PixelBlend::Pack(upper[tx.second]),
                                             tx.weight, up));
    };
    for (int i = 0; i < first; ++i) edge(i);
    const std::ptrdiff_t texel = static_cast<std::ptrdiff_t>(start >> 16) + first;
    PixelSpans::SampleRun(lower + texel, upper + texel, static_cast<std::uint32_t>((start >> 8) & 255), up, out + first,
                          end - first);
    for (int i = end; i < count; ++i) edge(i);
}

// Narrows the pixels [begin, end) of an upright row between the texel rows of ty to those whose
// texels may show: the others mix transparent texels only, so their samples draw nothing. False
// when none may.
bool Inked(const TexturePaint& paint, const TexelPair& ty, const PixelSpans::Column* columns, int& begin, int& end) {
    const RowInk& lower = paint.ink[ty.first];
    const RowInk& upper = paint.ink[ty.second];
    const std::int32_t first = std::min(lower.first, upper.first), last = std::max(lower.last, upper.last);
    auto blank = [&](const PixelSpans::Column& column) {
        return column.first + (column.weight != 0 ? 1 : 0) < first || column.first > last;
    };
    while (begin < end && blank(columns[begin])) ++begin;
    while (end > begin && blank(columns[end - 1])) --end;
    return begin < end;
}

// The paint's walk through its source along row y from pixel begin, stepped exactly as
// FixedCoordinate steps it from the row's first pixel x0.
PixelSpans::TexelWalk WalkFrom(const TexturePaint& paint, int x0, int y, int begin) {
    PixelSpans::TexelWalk walk{};
    walk.u = FixedCoordinate::ToFixed(paint.mapping.U(x0, y));
    walk.du = FixedCoordinate::ToFixed(paint.mapping.UStep());
    walk.v = FixedCoordinate::ToFixed(paint.mapping.V(x0, y));
    walk.dv = FixedCoordinate::ToFixed(paint.mapping.VStep());
    walk.left = paint.left;
    walk.right = paint.right;
    walk.bottom = paint.bottom;
    walk.top = paint.top;
    walk.stride = paint.stride;
    walk.u += walk.du * (begin - x0);
    walk.v += walk.dv * (begin - x0);
    return walk;
}

// Each of count premultiplied samples of row y from pixel x on times the soft mask's byte there.
void Fade(const SoftMaskView& mask, Color32* samples, int count, int x, int y) {
    const std::uint8_t* bytes = mask.RowAt(y);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t m = bytes[SoftMaskView::Index(x + i, mask.stepX)];
        if (m == 255) continue;
        const std::uint32_t word = PixelBlend::Pack(samples[i]);
        samples[i] = Unpack(PixelBlend::ScaleEven(word & PixelBlend::EvenBytes, m) |
                            PixelBlend::ScaleEven((word >> 8) & PixelBlend::EvenBytes, m) << 8);
    }
}

// Puts count sources on the row, whose first pixel is x of row y: tinted first when the paint
// tints, faded when a soft mask is over it, copied when they are known to be opaque, blended
// otherwise. samples may be the sources; the row too, when the paint neither tints nor blends.
void Put(const TexturePaint& paint, const SoftMaskView* mask, Color32* row, const Color32* sources, Color32* samples,
         int count, int x, int y) {
    if (sources == row) return;
    if (paint.tinted) {
        PixelSpans::Tint(sources, samples, count, paint.tint);
        sources = samples;
    }
    if (mask) {
        if (sources != samples) std::memcpy(samples, sources, static_cast<std::size_t>(count) * sizeof(Color32));
        Fade(*mask, samples, count, x, y);
        sources = samples;
    }
    if (paint.opaque)
        std::memcpy(row, sources, static_cast<std::size_t>(count) * sizeof(Color32));
    else
        PixelSpans::Blend(row, sources, count);
}

// The pixels [x0, x1) of row y that a hole touches: [outerBegin, outerEnd) may keep less than the
// whole dim, and [innerBegin, innerEnd) within it keeps none. Both keep a pixel's margin from the
// edge's ramp, so every pixel outside the first and inside the second is exactly what
// CircleHoles::CoverageOf gives it, whatever the rounding of the square roots.
struct HoleSpan {
    const CircleHole* hole;
    int outerBegin, outerEnd, innerBegin, innerEnd;
};

bool HoleSpanOf(const CircleHole& hole, int y, int x0, int x1, HoleSpan& span) {
    const double dy = y + 0.5 - hole.y;
    const double reach = double(hole.radius) + 1.5, outer = reach * reach - dy * dy;
    if (!(outer > 0)) return false;
    auto at = [&](double pixel, int low, int high) {
        return static_cast<int>(std::clamp(pixel, double(low), double(high)));
    };
    const double half = std::sqrt(outer);
    span.hole = &hole;
    span.outerBegin = at(std::floor(hole.x - half - 0.5), x0, x1);
    span.outerEnd = at(std::ceil(hole.x + half - 0.5) + 1, x0, x1);
    if (span.outerBegin >= span.outerEnd) return false;
    span.innerBegin = span.innerEnd = span.outerBegin;
    const double inside = double(hole.radius) - 1.5, inner = inside * inside - dy * dy;
    if (inside > 0 && inner > 0) {
        const double innerHalf = std::sqrt(inner);
        span.innerBegin = at(std::ceil(hole.x - innerHalf - 0.5), span.outerBegin, span.outerEnd);
        span.innerEnd = at(std::floor(hole.x + innerHalf - 0.5) + 1, span.innerBegin, span.outerEnd);
    }
    return true;
}

// Draws the pixels [begin, end) of row y that the spans' holes touch, each with the coverage
// CircleHoles gives it, through work buffers a target row long (coverage indexed by x).
void CoverHoles(const CircleMaskPaint& paint, std::span<const HoleSpan> spans, int y, int begin, int end,
                Color32* row, std::uint8_t* coverage, Color32* samples) {
    std::memset(coverage + begin, 255, static_cast<std::size_t>(end - begin));
    for (const HoleSpan& span : spans) {
        auto edge = [&](int from, int to) {
            for (int px = from; px < to; ++px)
                coverage[px] = std::min(coverage[px], CircleHoles::CoverageOf(*span.hole, px, y));
        };
        edge(span.outerBegin, span.innerBegin);
        std::memset(coverage + span.innerBegin, 0, static_cast<std::size_t>(span.innerEnd - span.innerBegin));
        edge(span.innerEnd, span.outerEnd);
    }
    // Only the runs outside every hole's inside are drawn: the insides, sorted, are skipped whole.
    int begins[CircleHoles::Max], ends[CircleHoles::Max], count = 0;
    for (const HoleSpan& span : spans) {
        if (span.innerBegin >= span.innerEnd) continue;
        int at = count++;
        for (; at > 0 && begins[at - 1] > span.innerBegin; --at) {
            begins[at] = begins[at - 1];
            ends[at] = ends[at - 1];
        }
        begins[at] = span.innerBegin;
        ends[at] = span.innerEnd;
    }
    auto draw = [&](int from, int to) {
        if (from >= to) return;
        PixelSpans::Cover(coverage + from, paint.color, samples, to - from);
        PixelSpans::Blend(row + from, samples, to - from);
    };
    int px = begin;
    for (int i = 0; i < count; ++i) {
        draw(px, begins[i]);
        px = std::max(px, ends[i]);
    }
    draw(px, end);
}

}  // namespace

void BandRasterizer::Reserve(int width) {
    const std::size_t size = static_cast<std::size_t>(std::max(width, 0));
    if (_samples.size() >= size) return;
    _samples.resize(size);
    _coverage.resize(size);
    _columns.resize(size);
    _lower.resize(size);
    _upper.resize(size);
    _right.resize(size);
    _up.resize(size);
}

void BandRasterizer::Draw(const DrawCommand& command, RenderTarget& target, int rowStart, int rowEnd) {
    if (command.endRow <= rowStart || command.firstRow >= rowEnd) return;
    RectInt clip = command.clip;
    const int top = std::min(clip.YMax(), rowEnd);
    clip.y = std::max(clip.y, rowStart);
    clip.height = top - clip.y;
    if (clip.IsEmpty()) return;
    Reserve(target.Width());
    _softMask = command.softMask.data ? &command.softMask : nullptr;
    std::visit([&](const auto& paint) { Paint(paint, clip, target); }, command.paint);
}

void BandRasterizer::Paint(const ClearPaint& paint, const RectInt& clip, RenderTarget& target) {
    for (int y = clip.y; y < clip.YMax(); ++y) PixelSpans::Fill(target.Row(y) + clip.x, paint.color, clip.width);
}

void BandRasterizer::Paint(const FillPaint& paint, const RectInt& clip, RenderTarget& target) {
    const bool opaque = PixelBlend::Alpha(paint.source) == 255;
    const Color32 color = Unpack(paint.source);
    paint.scan.Each(clip, [&](int y, int x0, int x1) {
        if (_softMask) {
            PixelSpans::Fill(_samples.data(), color, x1 - x0);
            Fade(*_softMask, _samples.data(), x1 - x0, x0, y);
            PixelSpans::Blend(target.Row(y) + x0, _samples.data(), x1 - x0);
        } else if (opaque)
            PixelSpans::Fill(target.Row(y) + x0, color, x1 - x0);
        else
            PixelSpans::BlendSolid(target.Row(y) + x0, paint.source, x1 - x0);
    });
}

void BandRasterizer::Paint(const TexturePaint& paint, const RectInt& clip, RenderTarget& target) {
    _columnsValid = false;
    paint.scan.Each(clip, [&](int y, int x0, int x1) { TextureRow(paint, y, x0, x1, x0, x1, target); });
}

void BandRasterizer::Paint(const RadialFillPaint& paint, const RectInt& clip, RenderTarget& target) {
    _columnsValid = false;
    paint.texture.scan.Each(clip, [&](int y, int x0, int x1) {
        int spans[4];
        const int count = paint.wedge.RowSpans(y, x0, x1, spans);
        for (int i = 0; i < count; ++i) TextureRow(paint.texture, y, x0, x1, spans[2 * i], spans[2 * i + 1], target);
    });
}

void BandRasterizer::TextureRow(const TexturePaint& paint, int y, int x0, int x1, int begin, int end,
                                RenderTarget& target) {
    Color32* samples = _samples.data();
    switch (paint.path) {
        case TexturePaint::Path::Shifted: {
            // Texel indices relative to the source rectangle's corner, so it bounds them.
            if (!ShiftedSpan(y, begin, end, paint.offsetX - paint.left, paint.offsetY - paint.bottom,
                             paint.right - paint.left + 1, paint.top - paint.bottom + 1))
                return;
            const Color32* texels =
                paint.texels + static_cast<std::ptrdiff_t>(y + paint.offsetY) * paint.stride + paint.offsetX + begin;
            Put(paint, _softMask, target.Row(y) + begin, texels, samples, end - begin, begin, y);
            return;
        }
        case TexturePaint::Path::Upright: {
            const TexelPair ty = TexelPair::At(FixedCoordinate::ToFixed(paint.mapping.V(x0, y)),
                                               FixedCoordinate::Texel(paint.bottom), FixedCoordinate::Texel(paint.top));
            // Columns from the row's own start, so every row of the draw shares them.
            const PixelSpans::Column* columns = ColumnsFor(paint, y, x0, x1);
            int first = begin - x0, last = end - x0;
            if (paint.ink && !Inked(paint, ty, columns, first, last)) return;
            Color32* row = target.Row(y) + x0 + first;
            // Opaque samples that need no tint go straight onto the row.
            Color32* out = paint.opaque && !paint.tinted ? row : samples;
            PixelSpans::SampleColumns(paint.texels + static_cast<std::ptrdiff_t>(ty.first) * paint.stride,
                                      paint.texels + static_cast<std::ptrdiff_t>(ty.second) * paint.stride, ty.weight,
                                      columns + first, out, last - first);
            Put(paint, _softMask, row, out, samples, last - first, x0 + first, y);
            return;
        }
        case TexturePaint::Path::Unscaled: {
            const TexelPair ty = TexelPair::At(FixedCoordinate::ToFixed(paint.mapping.V(begin, y)),
                                               FixedCoordinate::Texel(paint.bottom), FixedCoordinate::Texel(paint.top));
            Color32* row = target.Row(y) + begin;
            Color32* out = paint.opaque && !paint.tinted ? row : samples;
            SampleUnscaled(paint, paint.texels + static_cast<std::ptrdiff_t>(ty.first) * paint.stride,
                           paint.texels + static_cast<std::ptrdiff_t>(ty.second) * paint.stride, ty.weight,
                           FixedCoordinate::ToFixed(paint.mapping.U(x0, y)) + (begin - x0) * FixedOne, out,
                           end - begin);
            Put(paint, _softMask, row, out, samples, end - begin, begin, y);
            return;
        }
        case TexturePaint::Path::Affine: {
            const PixelSpans::ScatteredTexels texels{_lower.data(), _upper.data(), _right.data(), _up.data()};
            PixelSpans::Scatter(WalkFrom(paint, x0, y, begin), texels, end - begin);
            PixelSpans::SampleScattered(paint.texels, texels, samples, end - begin);
            Put(paint, _softMask, target.Row(y) + begin, samples, samples, end - begin, begin, y);
            return;
        }
    }
}

const PixelSpans::Column* BandRasterizer::ColumnsFor(const TexturePaint& paint, int y, int x0, int x1) {
    if (!_columnsValid || x0 != _columnsX0) {
        // Every row of an upright draw maps x0 alike; a row that starts elsewhere starts anew.
        _columnsValid = true;
        _columnsX0 = _columnsEnd = x0;
        _columnsStart = FixedCoordinate::ToFixed(paint.mapping.U(x0, y));
        _columnsStep = FixedCoordinate::ToFixed(paint.mapping.UStep());
    }
    const std::int64_t left = FixedCoordinate::Texel(paint.left), right = FixedCoordinate::Texel(paint.right);
    for (int x = _columnsEnd; x < x1; ++x) {
        const TexelPair pair = TexelPair::At(_columnsStart + (x - _columnsX0) * _columnsStep, left, right);
        _columns[static_cast<std::size_t>(x - _columnsX0)] = {pair.first, Doubled(pair.weight)};
    }
    _columnsEnd = std::max(_columnsEnd, x1);
    return _columns.data();
}

void BandRasterizer::Paint(const MaskPaint& paint, const RectInt& clip, RenderTarget& target) {
    Color32* samples = _samples.data();
    paint.scan.Each(clip, [&](int y, int x0, int x1) {
        const std::uint8_t* coverage = _coverage.data();
        if (paint.shifted) {
            if (!ShiftedSpan(y, x0, x1, paint.offsetX, paint.offsetY, paint.stride, paint.top + 1)) return;
            coverage =
                paint.coverage + static_cast<std::ptrdiff_t>(y + paint.offsetY) * paint.stride + paint.offsetX + x0;
        } else {
            FixedCoordinate u = FixedCoordinate::Of(paint.mapping.U(x0, y), paint.mapping.UStep());
            FixedCoordinate v = FixedCoordinate::Of(paint.mapping.V(x0, y), paint.mapping.VStep());
            for (int x = x0; x < x1; ++x, u.value += u.step, v.value += v.step)
                _coverage[static_cast<std::size_t>(x - x0)] =
                    static_cast<std::uint8_t>(CoverageAt(paint, u.value, v.value));
        }
        PixelSpans::Cover(coverage, paint.color, samples, x1 - x0);
        if (_softMask) Fade(*_softMask, samples, x1 - x0, x0, y);
        PixelSpans::Blend(target.Row(y) + x0, samples, x1 - x0);
    });
}

void BandRasterizer::Paint(const CircleMaskPaint& paint, const RectInt& clip, RenderTarget& target) {
    const bool opaque = PixelBlend::Alpha(paint.color) == 255;
    const Color32 color = Unpack(paint.color);
    auto solid = [&](Color32* pixels, int count) {
        if (count <= 0) return;
        if (opaque)
            PixelSpans::Fill(pixels, color, count);
        else
            PixelSpans::BlendSolid(pixels, paint.color, count);
    };
    paint.scan.Each(clip, [&](int y, int x0, int x1) {
        // The holes this row meets, by where they start.
        HoleSpan spans[CircleHoles::Max];
        int count = 0;
        for (int i = 0; i < paint.holes.count; ++i) {
            HoleSpan span;
            if (!HoleSpanOf(paint.holes.holes[i], y, x0, x1, span)) continue;
            int at = count++;
            for (; at > 0 && spans[at - 1].outerBegin > span.outerBegin; --at) spans[at] = spans[at - 1];
            spans[at] = span;
        }
        Color32* row = target.Row(y);
        int x = x0;
        for (int first = 0; first < count;) {
            // Holes whose spans overlap are covered together.
            int end = spans[first].outerEnd, last = first + 1;
            for (; last < count && spans[last].outerBegin <= end; ++last) end = std::max(end, spans[last].outerEnd);
            const int begin = spans[first].outerBegin;
            solid(row + x, begin - x);
            CoverHoles(paint, std::span<const HoleSpan>(spans + first, spans + last), y, begin, end, row,
                       _coverage.data(), _samples.data());
            x = end;
            first = last;
        }
        solid(row + x, x1 - x);
    });
}

}  // namespace Platform
