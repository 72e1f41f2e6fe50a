/*
 * Checks how a split maps linear time onto two parts of unequal duration, and which part a time
 * belongs to.
 */
#include <gtest/gtest.h>

#include "kivo/systems/tweensystem/helpers/SplitTweenHelper.h"

namespace {

using Kivo::Systems::TweenSystem::Helpers::SplitTweenHelper;

// Split at 0.5 with durations 1 and 3: the first quarter of the time covers 0 to 0.5.
TEST(SplitTweenHelperTest, TheFirstShareOfTheTimeCoversZeroToTheSplit) {
    const SplitTweenHelper split(0.5f, 1, 3);
    struct Case {
        float t;
        float adjusted;
        bool firstPart;
    };
    // The first part takes 1 / (1 + 3) = 0.25 of the time. So 0.625 is halfway through the second
    // part and gives 0.75, while 0.25 itself already belongs to the second.
    const Case cases[] = {
        {0, 0, true}, {0.125f, 0.25f, true}, {0.2f, 0.4f, true}, {0.25f, 0.5f, false}, {0.625f, 0.75f, false},
        {1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(split.GetAdjustedT(c.t), c.adjusted);
        EXPECT_EQ(split.IsFirstPart(c.t), c.firstPart);
    }
}

}  // namespace
