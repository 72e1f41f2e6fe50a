/*
 * Checks the tween that passes an eased value from 0 to 1 to a callback. Time since construction,
 * less the delay, is divided by the duration, capped at 1, eased and handed over; the tests record
 * each value in a list and compare the whole list, so an extra or missing call also fails. Some
 * tests run the tween through the scheduler in quarter-second ticks, others call Update directly,
 * with or without a normalised time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenExtensions;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Tween01;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Values = std::vector<float>;

class Tween01Test : public TweenTest {
protected:
    // The callback writes into the fixture's list through a captured pointer, so it may be called
    // only while the fixture lives.
    Tween01::UpdateAction Record() {
        return [this](float value) { values.push_back(value); };
    }

    Values values;
};

// The first 0 comes from Run itself, before any tick. Quarters have exact binary values, so the
// lists can be compared without a tolerance.
TEST_F(Tween01Test, WithoutDelayTheStartValueIsAppliedDuringRunAndTheEndFinishesIt) {
    Tween01 tween(1, Ease::Linear, Record());
    TweenHandle handle = TweenExtensions::Run(tween);
    EXPECT_EQ(values, Values{0});
    Tick(3);
    EXPECT_TRUE(handle.IsActive());
    Tick();
    EXPECT_EQ(values, (Values{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(handle.IsActive());
}

// The first tick reaches 0.25 of the 0.5 second delay and applies nothing. The second lands
// exactly on its end, where the normalised time is 0 and the start value is written.
TEST_F(Tween01Test, WithADelayNothingIsAppliedUntilTheFirstTickAtOrPastItsEnd) {
    Tween01 tween(TweenSettings(1, Ease::Linear, 0.5f), Record());
    TweenExtensions::RunCopied(tween);
    Tick();
    EXPECT_TRUE(values.empty());
    Tick();
    EXPECT_EQ(values, Values{0});
}

TEST_F(Tween01Test, AnUpdateEasesTheCappedTimeAndFinishesFromOne) {
    struct Case {
        float t;
        bool applied;
        float value;
        bool finished;
    };
    // A time before the start or one that is not a number writes nothing and keeps the tween
    // going. Times above 1 are capped, so 1.7 gives the same result as 1, and 0.5 is eased to 0.5
    // * 0.5 = 0.25.
    const Case cases[] = {
        {-0.1f, false, 0, false},
        {0, true, 0, false},
        {0.5f, true, 0.25f, false},
        {1, true, 1, true},
        {1.7f, true, 1, true},
        {std::numeric_limits<float>::quiet_NaN(), false, 0, false},
    };
    for (const Case& c : cases) {
        values.clear();
        // The delay of 5 has no influence, because the normalised time is passed to Update
        // directly.
        Tween01 tween(1, Ease::InQuad, Record(), 5);
        EXPECT_EQ(tween.Update(c.t), c.finished) << c.t;
        EXPECT_EQ(values, c.applied ? Values{c.value} : Values{}) << c.t;
    }
}

TEST_F(Tween01Test, StartAndEndApplyZeroAndOneAtOnce) {
    Tween01 tween(2, Ease::InQuad, Record(), 1);
    tween.SetEnd();
    tween.SetStart();
    EXPECT_EQ(values, (Values{1, 0}));
}

TEST_F(Tween01Test, SettingsGiveDurationEaseAndDelay) {
    Tween01 tween(TweenSettings(2, Ease::InQuad, 0.5f), Record());
    EXPECT_EQ(tween.Duration(), 2);
    EXPECT_EQ(tween.Delay(), 0.5f);
    // The argument is normalised time, not seconds: 0.5 is halfway whatever the duration, and the
    // quadratic ease makes it 0.25.
    tween.Update(0.5f);
    EXPECT_EQ(values, Values{0.25f});
}

TEST_F(Tween01Test, ALargerDelayMakesARunningTweenWaitAgainCountedFromItsConstruction) {
    Tween01 tween(1, Ease::Linear, Record());
    Tick(2);
    EXPECT_FALSE(tween.Update());
    // Half a second has passed since construction, so the normalised time falls from 0.5 to (0.5 -
    // 1) / 1 = -0.5. The tween waits again and writes nothing more.
    tween.SetDelay(1);
    EXPECT_FALSE(tween.Update());
    EXPECT_EQ(values, Values{0.5f});
    EXPECT_EQ(tween.Delay(), 1);
    EXPECT_EQ(tween.Duration(), 1);
}

TEST_F(Tween01Test, SetTargetIsRefusedWithAnAssertionAndChangesNothing) {
    Tween01 tween(1, Ease::Linear, Record(), 0.25f);
    tween.SetTarget(nullptr);
    EXPECT_FALSE(console.Matching("Tween01 does not support SetTarget").empty());
    EXPECT_EQ(tween.Duration(), 1);
    EXPECT_EQ(tween.Delay(), 0.25f);
}

// The delay keeps Run from calling the empty callback itself. The call then happens in the tick,
// where the scheduler catches the exception, logs it and ends the tween.
TEST_F(Tween01Test, ATweenWithoutCallbackFailsInItsFirstUpdateAndEnds) {
    Tween01 tween(1, Ease::Linear, nullptr, 0.25f);
    TweenHandle handle = TweenExtensions::Run(tween);
    Tick();
    auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith("[Kivo] [TweenAdmin] Exception while updating Tween01 at index 0. TestBody @ "));
    EXPECT_THAT(errors[0], HasSubstr("Tween01Test.cpp:"));
    EXPECT_THAT(errors[0], HasSubstr("\n\nException:\nstd::bad_function_call: "));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(Tween01Test, AZeroDurationTweenFinishesAtTheFirstTickAfterItsStartAndNeverWhileTimeStands) {
    SetTimeScale(0);
    Tween01 tween(0, Ease::Linear, Record());
    TweenHandle handle = TweenExtensions::Run(tween);
    // At its very start the normalised time is 0 / 0: the tween waits and nothing is written.
    Tick(3);
    EXPECT_EQ(values, Values{0});
    EXPECT_TRUE(handle.IsActive());
    SetTimeScale(1);
    // A quarter second divided by a duration of 0 is infinite, which the cap turns into 1, so the
    // end is written and the tween finishes.
    Tick();
    EXPECT_EQ(values, (Values{0, 1}));
    EXPECT_FALSE(handle.IsActive());
}

// The two ticks before Initialize do not reach the tween, but its clock runs on. At the third tick
// 0.75 seconds have passed, which gives 0.75 - 0.1 = 0.65; a clock started by Initialize would
// give 0.15.
TEST_F(Tween01Test, ATweenAddedBeforeTheTickIsInstalledWaitsAndKeepsItsClock) {
    RestartEngine();
    Tween01 tween(1, Ease::Linear, Record(), 0.1f);
    TweenExtensions::Run(tween);
    Tick(2);
    EXPECT_TRUE(values.empty());
    TweenAdmin::Initialize();
    Tick();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.65f, 1e-6f);
}

}  // namespace
