// The slider dragged by a finger and set by code, with an event trigger beside it.

#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "UiTestSupport.h"
#include "platform/input/InputInjection.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

namespace UiTests {
namespace {

using Platform::InputInjection;
using Platform::UI::EventTrigger;
using Platform::UI::Slider;

// A slider from x 100 to x 500 of the screen, 100 high.
class SliderTest : public UiTest {
protected:
    // The track starts at x 100 and is 400 wide, so a finger at x stands for the value (x - 100) /
    // 400.
    void SetUp() override {
        UiTest::SetUp();
        Platform::UI::Canvas* canvas = MakeCanvas("Canvas");
        Platform::UI::Image* track = MakeImage("Slider", ObjectOf(canvas), {100, 0, 400, 100});
        slider = ObjectOf(track)->AddComponent<Slider>();
        // Keeps the notified values in order, so a test can tell a silent change from a reported
        // one.
        slider->OnValueChanged.Add([this](float value) { changes.push_back(value); });
    }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, AFingerSetsTheValueFromWhereItIsAndEachChangeIsReported) {
    // (200 - 100) / 400 gives 0.25. Each injected finger event is followed by a frame, in which
    // the input is handled.
    InputInjection::PressFinger(0, {200, 50});
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    InputInjection::MoveFinger(0, {400, 50});
    RunFrames(1);
    InputInjection::MoveFinger(0, {900, 50});  // past the right edge: held at 1
    RunFrames(1);
    InputInjection::ReleaseFinger(0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    // Stops the test here if nothing was reported, since front and back need a non-empty vector.
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.front(), 0.25f);
    EXPECT_FLOAT_EQ(changes.back(), 1);
}

TEST_F(SliderTest, AValueShownByCodeWithoutNotifyingRaisesNothing) {
    slider->SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    // The silent call already stored 0.4, so setting it again is no change and must not notify.
    slider->SetValue(0.4f);  // no change
    EXPECT_TRUE(changes.empty());
    // 7 is held to the upper end of the range, and the list gets the stored 1, not the 7 asked
    // for.
    slider->SetValue(7);
    EXPECT_EQ(changes, std::vector<float>{1});
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresFingers) {
    slider->SetInteractable(false);
    // This position would give 0.5 on an interactable slider, so a value still at 0 shows the
    // finger was ignored.
    InputInjection::PressFinger(0, {300, 50});
    RunFrames(1);
    InputInjection::ReleaseFinger(0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, TheTriggersEntriesRunOnPressAndReleaseWithTheSlidersValue) {
    auto* trigger = slider->GetGameObject()->AddComponent<EventTrigger>();
    // SetTriggers below must replace this entry, not add to it; if it survived, the release would
    // run its FAIL.
    trigger->AddTrigger({EventTrigger::EventTriggerType::PointerUp, [](auto&) { FAIL() << "replaced"; }});
    std::vector<float> downs, ups;
    // The entries hold references to the local vectors, so the press and the release both have to
    // be handled before this test returns.
    trigger->SetTriggers({
        {EventTrigger::EventTriggerType::PointerDown, [&](auto&) { downs.push_back(slider->Value()); }},
        {EventTrigger::EventTriggerType::PointerUp, [&](auto&) { ups.push_back(slider->Value()); }},
    });
    InputInjection::PressFinger(0, {300, 50});
    RunFrames(1);
    InputInjection::MoveFinger(0, {460, 50});
    RunFrames(1);
    InputInjection::ReleaseFinger(0);
    RunFrames(1);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    // The release entry sees the value after the drag: (460 - 100) / 400 = 0.9, not the 0.5 of the
    // press. For the press only the number of calls is checked.
    EXPECT_FLOAT_EQ(ups[0], 0.9f);
}

}  // namespace
}  // namespace UiTests
