/*
 * Maps an easing kind and a normalised time to eased progress. Calculate dispatches to one small
 * pure function per kind, or to the bounce pair, which keeps the start, change and duration form.
 * The In-Out kinds other than sine run an In shape over the first half of t and an Out shape over
 * the second, each at half height, so that they meet at 0.5. No state is held between calls.
 */
#include "kivo/core/types/easing/EaseCalculator.h"

#include <cmath>
#include <numbers>

#include "kivo/core/logging/KivoAssert.h"

namespace Kivo::Core::Vendor {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HalfPi = Pi / 2.0f;
constexpr float TwoPi = 2.0f * Pi;
// Sets how far the Back kinds leave 0..1: InBack dips to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = 2.5949094f;  // 1.70158 * 1.525
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticShift = 0.075f;  // period / 4
constexpr float InOutElasticPeriod = 0.45f;
// Also a quarter of its period, which makes both halves of InOutElastic give 0.5 at the midpoint.
constexpr float InOutElasticShift = 0.1125f;

float Pow2(float exponent) { return std::pow(2.0f, exponent); }
float Cube(float x) { return x * x * x; }
float Fourth(float x) { return x * x * x * x; }
float Fifth(float x) { return x * x * x * x * x; }
// A shift of a quarter period makes the wave -1 at x = 0, so OutElastic's formula starts at 1 * -1
// + 1 = 0.
float ElasticWave(float x, float shift, float period) { return std::sin((x - shift) * TwoPi / period); }

float Linear(float t) { return t; }
float InSine(float t) { return 1.0f - std::cos(t * HalfPi); }
float OutSine(float t) { return std::sin(t * HalfPi); }
float InOutSine(float t) { return -0.5f * (std::cos(Pi * t) - 1.0f); }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return -t * (t - 2.0f); }
float InOutQuad(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * u * u;
    // At t = 0.75, u is 1.5 and this gives -0.5 * (0.5 * -1.5 - 1) = 0.875, mirroring the 0.125 at
    // t = 0.25.
    return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float InCubic(float t) { return Cube(t); }
float OutCubic(float t) { return Cube(t - 1.0f) + 1.0f; }
float InOutCubic(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * Cube(u);
    return 0.5f * (Cube(u - 2.0f) + 2.0f);
}

float InQuart(float t) { return Fourth(t); }
// An even power loses the sign of t - 1, so it is subtracted from 1; the cubic and quintic forms
// add their odd power instead.
float OutQuart(float t) { return 1.0f - Fourth(t - 1.0f); }
float InOutQuart(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * Fourth(u);
    return -0.5f * (Fourth(u - 2.0f) - 2.0f);
}

float InQuint(float t) { return Fifth(t); }
float OutQuint(float t) { return Fifth(t - 1.0f) + 1.0f; }
float InOutQuint(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * Fifth(u);
    return 0.5f * (Fifth(u - 2.0f) + 2.0f);
}

// No special cases at the ends: InExpo(0) is 2^-10 and OutExpo(1) is 1 - 2^-10.
float InExpo(float t) { return Pow2(10.0f * (t - 1.0f)); }
float OutExpo(float t) { return 1.0f - Pow2(-10.0f * t); }
float InOutExpo(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * Pow2(10.0f * (u - 1.0f));
    return 0.5f * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}

// Real only for t in -1..1; beyond that the root's operand is negative and the result is NaN.
// OutCirc has the same limit at 0..2 and InOutCirc at -0.5..1.5.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
    return 0.5f * (std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)) + 1.0f);
}

float InElastic(float t) {
    // The exact ends are special cases: the formula alone would give about -0.0005 at t = 0.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    float s = t - 1.0f;
    return -Pow2(10.0f * s) * ElasticWave(s, ElasticShift, ElasticPeriod);
}
float OutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return Pow2(-10.0f * t) * ElasticWave(t, ElasticShift, ElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    float u = 2.0f * t;
    // Doubling a float is exact here, so this matches t == 1 and nothing else.
    if (u == 2.0f) return 1.0f;
    float s = u - 1.0f;
    float wave = ElasticWave(s, InOutElasticShift, InOutElasticPeriod);
    if (u < 1.0f) return -0.5f * Pow2(10.0f * s) * wave;
    return 0.5f * Pow2(-10.0f * s) * wave + 1.0f;
}

float InBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float OutBack(float t) {
    float s = t - 1.0f;
    return s * s * ((BackOvershoot + 1.0f) * s + BackOvershoot) + 1.0f;
}
float InOutBack(float t) {
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * u * u * ((InOutBackOvershoot + 1.0f) * u - InOutBackOvershoot);
    float s = u - 2.0f;
    return 0.5f * (s * s * ((InOutBackOvershoot + 1.0f) * s + InOutBackOvershoot) + 2.0f);
}

}  // namespace

float EaseCalculator::BounceOut(float time, float start, float change, float duration) {
    float x = time / duration;
    // 7.5625 is 2.75 squared, so the first arc reaches the full change at x = 1 / 2.75.
    if (x < 1.0f / 2.75f) return change * (7.5625f * x * x) + start;
    if (x < 2.0f / 2.75f) {
        // Recentres x on the low point of this arc. There the factor is 0.75, and 0.5 / 2.75 to
        // either side adds 0.25, so neighbouring arcs join at 1.
        x -= 1.5f / 2.75f;
        return change * (7.5625f * x * x + 0.75f) + start;
    }
    if (x < 2.5f / 2.75f) {
        x -= 2.25f / 2.75f;
        return change * (7.5625f * x * x + 0.9375f) + start;
    }
    // The last arc ends at x = 1 with 0.015625 + 0.984375 = 1.
    x -= 2.625f / 2.75f;
    return change * (7.5625f * x * x + 0.984375f) + start;
}

float EaseCalculator::BounceIn(float time, float start, float change, float duration) {
    // BounceOut run backwards in time and flipped. The inner start is 0 so that start is added
    // only once; at time 0 the result is change - change + start.
    return change - BounceOut(duration - time, 0.0f, change, duration) + start;
}

float EaseCalculator::Calculate(Ease ease, float t) {
    // Without a default label, compiler warnings for enum switches can point out a new kind that
    // has no case; at run time it would reach the assertion below.
    switch (ease) {
        case Ease::Linear: return Linear(t);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return OutSine(t);
        case Ease::InOutSine: return InOutSine(t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return OutCubic(t);
        case Ease::InOutCubic: return InOutCubic(t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return OutQuart(t);
        case Ease::InOutQuart: return InOutQuart(t);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return OutQuint(t);
        case Ease::InOutQuint: return InOutQuint(t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return OutBack(t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InBounce: return BounceIn(t, 0.0f, 1.0f, 1.0f);
        case Ease::OutBounce: return BounceOut(t, 0.0f, 1.0f, 1.0f);
        case Ease::InOutBounce:
            // At t = 0.25 BounceIn runs at 0.5 and gives 0.234375, halved to 0.1171875.
            if (t < 0.5f) return 0.5f * BounceIn(2.0f * t, 0.0f, 1.0f, 1.0f);
            return 0.5f * BounceOut(2.0f * t - 1.0f, 0.0f, 1.0f, 1.0f) + 0.5f;
        case Ease::Default: return 0.0f;
    }
    Logging::KivoAssert::ArgumentOutOfRangeException(ease, "Ease");
    return t;
}

}  // namespace Kivo::Core::Vendor
