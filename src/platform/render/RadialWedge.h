#pragma once
// The part of a quad a radial fill keeps: the wedge of the picture, from its centre, that starts
// straight up (towards the picture's top edge) and turns clockwise over a fraction of a full turn.
// Directions are measured in the picture's own coordinates (0..1 across and up the quad), so a
// non-square or turned picture keeps the same wedge of itself; a mirrored quad mirrors it.
//
// A pixel is kept when its centre lies in the wedge. RowSpans is the one definition of that, used
// by the renderer's fast path and by the per-pixel code it is tested against alike: per row it
// works out the kept runs from two half-planes through the centre, with no per-pixel angle.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Quad.h"
#include "platform/render/TexelMapping.h"

namespace Platform {

class RadialWedge {
public:
    // False for a quad without area, or a fraction that keeps nothing (0 or less, or no number).
    // A fraction of 1 or more keeps every pixel.
    bool Setup(const Quad& quad, float amount) {
        if (!(amount > 0)) return false;
        // Source (0, 0, 1, 1): U and V are the picture's coordinates less a half, centred.
        if (!_mapping.Setup(quad, 0, 0, 1, 1)) return false;
        _full = amount >= 1;
        if (_full) return true;
        // Up to half a turn the kept wedge is convex; past it the wedge left out is.
        _keepInside = amount <= 0.5f;
        const double turn = 2 * std::numbers::pi * double(amount);
        SetRay(_start, _keepInside ? 0.0 : turn);
        SetRay(_end, _keepInside ? turn : 2 * std::numbers::pi);
        // Exact where the angle is whole, so a straight edge stays on its axis.
        if (_keepInside && amount == 0.5f) _end = {-1, 0};
        if (!_keepInside) _end = {1, 0};
        return true;
    }

    // The kept pixels of row y within [x0, x1), as up to two runs [spans[2i], spans[2i + 1]);
    // returns how many.
    int RowSpans(int y, int x0, int x1, int spans[4]) const {
        if (x0 >= x1) return 0;
        if (_full) {
            spans[0] = x0, spans[1] = x1;
            return 1;
        }
        double lo = x0, hi = x1;
        // The convex wedge: at or clockwise of the start ray, and short of the end ray.
        Narrow(Side(_start, y), false, lo, hi);
        const Linear end = Side(_end, y);
        Narrow({-end.a, -end.b}, true, lo, hi);
        const int begin = std::clamp(static_cast<int>(lo), x0, x1);
        const int stop = std::clamp(static_cast<int>(hi), begin, x1);
        if (_keepInside) {
            if (begin >= stop) return 0;
            spans[0] = begin, spans[1] = stop;
            return 1;
        }
        // The row less the run left out.
        int count = 0;
        auto add = [&](int from, int to) {
            if (from >= to) return;
            spans[count * 2] = from, spans[count * 2 + 1] = to;
            ++count;
        };
        if (begin >= stop) {
            add(x0, x1);
        } else {
            add(x0, begin);
            add(stop, x1);
        }
        return count;
    }

private:
    // A direction clockwise from straight up: (sin, cos) in (across, up).
    struct Ray {
        double cos = 1;
        double sin = 0;
    };
    // a + b x over the pixels x of one row.
    struct Linear {
        double a;
        double b;
    };

    static void SetRay(Ray& ray, double angle) { ray = {std::cos(angle), std::sin(angle)}; }

    // How far clockwise of the ray a pixel centre lies (positive past it, within half a turn),
    // along row y.
    Linear Side(const Ray& ray, int y) const {
        const double u0 = _mapping.U(0, y), v0 = _mapping.V(0, y);
        return {u0 * ray.cos - v0 * ray.sin, _mapping.UStep() * ray.cos - _mapping.VStep() * ray.sin};
    }

    // Narrows [lo, hi) to the whole pixels x with a + b x >= 0 (> 0 when strict).
    static void Narrow(Linear f, bool strict, double& lo, double& hi) {
        if (f.b == 0) {
            if (!(strict ? f.a > 0 : f.a >= 0)) hi = lo;
            return;
        }
        const double root = std::clamp(-f.a / f.b, -1e9, 1e9);
        if (f.b > 0)
            lo = std::max(lo, strict ? std::floor(root) + 1 : std::ceil(root));
        else
            hi = std::min(hi, strict ? std::ceil(root) : std::floor(root) + 1);
        if (hi < lo) hi = lo;
    }

    TexelMapping _mapping;
    bool _full = false;
    bool _keepInside = true;
    Ray _start;
    Ray _end;
};

}  // namespace Platform
