#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenOptions;

struct Fields {
    int target;
    float duration;
    float delay;
    float easedHalf;
    bool operator==(const Fields&) const = default;
};

Fields Read(const TweenOptions<int>& options) {
    return {options.Target, options.Duration, options.Delay, options.Ease.Evaluate(0.5f)};
}

TEST(TweenOptionsTest, CloneWithReplacesOnlyWhatIsGivenAndAlwaysKeepsTheEase) {
    const TweenOptions<int> options(7, 2, Ease::InQuad, 0.5f);
    EXPECT_EQ(Read(options), (Fields{7, 2, 0.5f, 0.25f}));
    EXPECT_EQ(Read(options.CloneWith()), Read(options));
    EXPECT_EQ(Read(options.CloneWith({}, {}, 3.0f)), (Fields{7, 2, 3, 0.25f}));
    EXPECT_EQ(Read(options.CloneWith(9)), (Fields{9, 2, 0.5f, 0.25f}));
    EXPECT_EQ(Read(options.CloneWith({}, 4.0f)), (Fields{7, 4, 0.5f, 0.25f}));
    EXPECT_EQ(Read(options), (Fields{7, 2, 0.5f, 0.25f}));
}

TEST(TweenOptionsTest, SettingsGiveDurationEaseAndDelay) {
    const TweenOptions<int> options(3, TweenSettings(1.5f, Ease::InQuad, 0.25f));
    EXPECT_EQ(Read(options), (Fields{3, 1.5f, 0.25f, 0.25f}));
}

}  // namespace
