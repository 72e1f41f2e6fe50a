/*
 * Checks the arithmetic of the tween settings: copies with one changed value, speed multipliers,
 * and durations worked out from a speed and a distance. Read reduces a settings object to a
 * Timing, and the tests compare whole Timings, so a value that changes by accident fails as well.
 * No scheduler or frame is involved.
 */
#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweenSettingsSpeed.h"

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::TweenSettingsSpeed;

struct Timing {
    float duration;
    float delay;
    // The ease is recognised by its value at 0.5: Linear gives 0.5, InQuad gives 0.5 * 0.5 = 0.25.
    float easedHalf;
    bool operator==(const Timing&) const = default;
};

Timing Read(const TweenSettings& settings) {
    return {settings.Duration(), settings.Delay(), settings.Ease().Evaluate(0.5f)};
}

TEST(TweenSettingsTest, DefaultsAndCopiesChangeOnlyWhatTheyName) {
    EXPECT_EQ(Read(TweenSettings::Default()), (Timing{1, 0, 0.5f}));
    EXPECT_EQ(Read(TweenSettings::Linear(2, 0.5f)), (Timing{2, 0.5f, 0.5f}));
    const TweenSettings settings(2, Ease::InQuad, 0.5f);
    EXPECT_EQ(settings.StartToFinishDuration(), 2.5f);
    EXPECT_EQ(Read(settings.WithDuration(3)), (Timing{3, 0.5f, 0.25f}));
    EXPECT_EQ(Read(settings.WithDelay(1)), (Timing{2, 1, 0.25f}));
    EXPECT_EQ(Read(settings.WithEase(Ease::Linear)), (Timing{2, 0.5f, 0.5f}));
    EXPECT_EQ(Read(settings.ToLinear()), (Timing{2, 0.5f, 0.5f}));
    // The original must be untouched after all the copies made from it.
    EXPECT_EQ(Read(settings), (Timing{2, 0.5f, 0.25f}));
}

TEST(TweenSettingsTest, WithSpeedDividesDurationAndDelayByAPositiveMultiplierOtherThanOne) {
    const TweenSettings settings(1, Ease::InQuad, 0.4f);
    // A multiplier of 2 halves both times, 1 to 0.5 and 0.4 to 0.2. Zero and negative values leave
    // the settings as they are.
    const std::pair<float, Timing> cases[] = {
        {2, {0.5f, 0.2f, 0.25f}}, {0.5f, {2, 0.8f, 0.25f}}, {1, {1, 0.4f, 0.25f}},
        {-3, {1, 0.4f, 0.25f}},   {0, {1, 0.4f, 0.25f}},
    };
    for (const auto& [multiplier, expected] : cases) EXPECT_EQ(Read(settings.WithSpeed(multiplier)), expected) << multiplier;
}

TEST(TweenSettingsTest, SpeedResolvesToADurationForADistanceWithAnOptionalFloor) {
    const TweenSettingsSpeed fast(5, Ease::InQuad, 0.25f);
    struct Case {
        float from, to, minDuration, duration;
    };
    // Duration is the absolute distance over the speed of 5, so 3 to 1 and 1 to 3 both take 0.4. A
    // positive minimum raises a shorter result, as with 0.2 to 0.5; -1 switches it off.
    const Case cases[] = {
        {0, 10, 0, 2}, {0, 1, 0.5f, 0.5f}, {0, 1, -1, 0.2f}, {3, 1, -1, 0.4f}, {1, 3, -1, 0.4f}, {0, 10, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(fast.Resolve(c.from, c.to, c.minDuration)), (Timing{c.duration, 0.25f, 0.25f}))
            << c.from << " to " << c.to << " min " << c.minDuration;
    EXPECT_EQ(fast.Resolve(0, 1).Duration(), 0.2f);
}

TEST(TweenSettingsTest, ResolveDiffKeepsTheSignOfTheAmount) {
    // A minimum of 0 sets no floor, so -2 stays; 0.5 does, and replaces it.
    EXPECT_EQ(TweenSettingsSpeed::Default().ResolveDiff(-2, 0).Duration(), -2);
    EXPECT_EQ(TweenSettingsSpeed::Default().ResolveDiff(-2, 0.5f).Duration(), 0.5f);
    EXPECT_EQ(TweenSettingsSpeed::Default().ResolveDiff(3).Duration(), 3);
}

TEST(TweenSettingsTest, AZeroSpeedResolvesToNoDurationRatherThanForever) {
    const TweenSettingsSpeed stopped(0, Ease::Linear);
    // Plain division would give infinity here, and 0 / 0 on the next line is not a number.
    EXPECT_EQ(stopped.Resolve(0, 10).Duration(), 0);
    EXPECT_EQ(stopped.ResolveDiff(0, 0.5f).Duration(), 0.5f);
}

}  // namespace
