/*
 * Drives a clock with a text and a hand through countdowns, count-ups, restarts and pauses, and
 * reads back what the two show. The fixture attaches both parts, and time passes in frames of 0.05
 * s. A running clock works in steps of one second: the text changes once per step while the hand
 * tweens across it, so texts are checked at whole seconds and the hand also in between. Starting
 * again replaces the running loop, but keeps a pause.
 */
#include "game/ui/common/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ui/common/ActivatorTestSupport.h"
#include "game/utilities/MiscUtilities.h"
#include "platform/scene/SceneManager.h"

namespace ActivatorTests {
namespace {

using ZuvodoRazidav::UI::Common::Clock;
using ZuvodoRazidav::UI::Common::ClockMode;

class ClockTest : public ActivatorTest {
protected:
    void SetUp() override {
        ActivatorTest::SetUp();
        Platform::GameObject* object = Ui("Clock");
        clock = object->AddComponent<Clock>();
        text = TextOn("Time", object);
        hand = Ui("Hand", object)->GetTransform();
        clock->SetTimeText(text);
        clock->SetHand(hand);
    }
    // The hand's turn from upright, in degrees clockwise.
    float HandClockwise() const {
        const float z = hand->EulerAngles().z;
        // Euler z grows counter-clockwise, so a hand at z 345 has turned 360 - 345 = 15 degrees
        // clockwise. The modulo brings the 360 of an upright hand back to 0.
        return std::fmod(360.0f - z, 360.0f);
    }

    Clock* clock = nullptr;
    Kivo::Core::Tools::CompositeRichText* text = nullptr;
    Platform::Transform* hand = nullptr;
};

TEST_F(ClockTest, ACountdownShowsWhatIsLeftEverySecondAndEndsWithItsAction) {
    int ended = 0;
    clock->StartTimer(0, [&] { ++ended; }, ClockMode::Countdown);
    EXPECT_EQ(text->GetText(), "00:00");
    EXPECT_EQ(ended, 1) << "at once";

    clock->StartTimer(90, [&] { ++ended; }, ClockMode::Countdown);
    EXPECT_EQ(text->GetText(), "01:30");
    Seconds(1);
    EXPECT_EQ(text->GetText(), "01:29");
    // Replaces the 90-second countdown and drops its action, so the count of ended timers goes
    // from 1 to 2 when this one runs out.
    clock->StartTimer(2, [&] { ++ended; }, ClockMode::Countdown);
    Seconds(1);
    EXPECT_EQ(text->GetText(), "00:01");
    EXPECT_EQ(ended, 1);
    Seconds(1);
    EXPECT_EQ(text->GetText(), "00:00");
    EXPECT_EQ(ended, 2);
    Seconds(3);
    EXPECT_EQ(ended, 2) << "the loop has ended";

    clock->SetShowOnlySeconds(true);
    // Fractions count as a whole second: 59.2 shows 60, and the 58.2 left a second later shows 59.
    clock->StartTimer(59.2f, nullptr, ClockMode::Countdown);
    EXPECT_EQ(text->GetText(), "60") << "rounded up";
    Seconds(1);
    EXPECT_EQ(text->GetText(), "59");
}

TEST_F(ClockTest, ARestartOrStopEndsTheEarlierLoopAndItsAction) {
    int first = 0;
    clock->StartTimer(2, [&] { ++first; }, ClockMode::Countdown);
    clock->StartTimer(10, nullptr, ClockMode::Countdown);
    // Three seconds are one more than the first countdown needed, so its action would have run had
    // the restart left it in place.
    Seconds(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(text->GetText(), "00:07") << "one loop counts, not two";

    clock->Stop();
    // A second stop, with nothing running, changes nothing.
    clock->Stop();
    Seconds(2);
    EXPECT_EQ(text->GetText(), "00:07");

    clock->StartTimer(5, [&] { ++first; }, ClockMode::Countdown);
    // The countdown has 5 s to go and 6 s pass, so a loop outliving its clock would run the
    // action.
    Platform::Destroy(clock->GetGameObject());
    Seconds(6);
    EXPECT_EQ(first, 0) << "a destroyed clock stops";
}

TEST_F(ClockTest, APauseHoldsTextAndHandUntilResumed) {
    clock->StartTimer(90, nullptr, ClockMode::Countdown);
    Seconds(2);
    EXPECT_EQ(text->GetText(), "01:28");
    clock->Pause();
    // The step already under way ends; no new one starts.
    Seconds(1);
    const float turned = HandClockwise();
    // Three steps of 15 degrees: two from before the pause and the one that was under way.
    EXPECT_NEAR(turned, 45, 0.01f);
    Seconds(3);
    EXPECT_EQ(text->GetText(), "01:28");
    EXPECT_FLOAT_EQ(HandClockwise(), turned);
    // A new start keeps the pause.
    clock->StartTimer(30, nullptr, ClockMode::Countdown);
    Seconds(2);
    EXPECT_EQ(text->GetText(), "00:30");
    clock->Resume();
    Seconds(1);
    EXPECT_EQ(text->GetText(), "00:29");
}

TEST_F(ClockTest, ACountupShowsTheTimePassedInTheDurationForms) {
    using ZuvodoRazidav::Utilities::MiscUtilities;
    clock->SetShowOnlySeconds(true);  // not for a count-up
    clock->StartCountup(3600.4f);
    EXPECT_EQ(text->GetText(), "1h 0m");
    EXPECT_EQ(text->GetText(), MiscUtilities::FormatAsDuration(3600.4f, false));
    // Count-ups rise with the time passed: 3600.4 + 60 = 3660.4 s, one hour and one minute. From
    // an hour on the seconds are not shown, which is why a whole minute has to pass here.
    Seconds(60);
    EXPECT_EQ(text->GetText(), "1h 1m");
    clock->StartCountup(65);
    EXPECT_EQ(text->GetText(), "01:05");
    Seconds(1);
    EXPECT_EQ(text->GetText(), "01:06");
}

TEST_F(ClockTest, TheHandTurnsOneStepClockwisePerShownSecondFromUpright) {
    // A hand at z 90 reads 270 degrees clockwise. If turning began there, the check after half a
    // second would give about 277.5 and not 7.5.
    hand->SetEulerAngles({0, 0, 90});
    clock->StartTimer(90, nullptr, ClockMode::Countdown);
    // Each step tweens for the default second.
    Seconds(0.5);
    EXPECT_NEAR(HandClockwise(), 7.5f, 0.6f) << "from upright, not from where it was";
    Seconds(0.5);
    EXPECT_NEAR(HandClockwise(), 15, 0.01f);
    Seconds(1);
    EXPECT_NEAR(HandClockwise(), 30, 0.01f);

    // Makes the step 30 degrees. The next start counts from upright again, so the 30 degrees
    // already turned are not added to it.
    clock->SetStaticRotationDegreesPerSecond(30);
    clock->StartTimer(90, nullptr, ClockMode::Countdown);
    Seconds(1);
    EXPECT_NEAR(HandClockwise(), 30, 0.01f);
}

}  // namespace
}  // namespace ActivatorTests
