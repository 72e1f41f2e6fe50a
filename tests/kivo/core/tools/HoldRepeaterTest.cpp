#include <gtest/gtest.h>

#include <vector>

#include "kivo/core/tools/HoldRepeater.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::HoldRepeater;
using Platform::UI::EventSystem;
using Platform::UI::PointerEventData;
using Button = PointerEventData::InputButton;

class HoldRepeaterTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        events = Platform::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        target = Platform::GameObject::Create("Plus");
        repeater = target->AddComponent<HoldRepeater>();
        repeater->Triggered.Add([this] { triggers.push_back(Platform::Time::UnscaledTime() - pressTime); });
        RunFrames(1);
    }

    void Press(Button button = Button::Left) {
        pressTime = Platform::Time::UnscaledTime();
        events->Press(target, {}, button);
    }

    static PointerEventData Pointer(Button button) {
        PointerEventData data;
        data.button = button;
        return data;
    }

    EventSystem* events = nullptr;
    Platform::GameObject* target = nullptr;
    HoldRepeater* repeater = nullptr;
    std::vector<double> triggers;  // seconds after the press
    double pressTime = 0;
};

TEST_F(HoldRepeaterTest, RepeatsAfterTheInitialDelayWithIntervalsShrinkingToTheMinimum) {
    const double frame = 0.005;
    Press();
    RunFrames(400, frame);  // two seconds
    const double expected[] = {0,        0.4,      0.65,     0.85,      1.01,       1.138,      1.2404,
                               1.32232,  1.387856, 1.4402848, 1.48222784, 1.52222784, 1.56222784};
    ASSERT_GE(triggers.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_GT(triggers[i], expected[i] - 1e-4) << i;  // not early
        EXPECT_LT(triggers[i], expected[i] + frame + 1e-4) << i;  // and in the frame it came due
    }
    // From then on every 0.04 s: about 11 more in the rest of the two seconds.
    EXPECT_NEAR(static_cast<double>(triggers.size()), std::size(expected) + (2.0 - 1.56222784) / 0.04, 1.0);
}

TEST_F(HoldRepeaterTest, OneRepeatPerFrameAtMostAndTheOvershootIsCarried) {
    Press();
    RunFrames(1, 1.0);
    EXPECT_EQ(triggers.size(), 2u);
    RunFrames(1, 0.001);  // 0.35 s overdue after the carried interval
    EXPECT_EQ(triggers.size(), 3u);
}

TEST_F(HoldRepeaterTest, CountsUnscaledTime) {
    SetTimeScale(0);
    Press();
    RunFrames(50, 0.01);
    EXPECT_EQ(triggers.size(), 2u);
}

TEST_F(HoldRepeaterTest, ReleaseOrDisablingEndsTheHold) {
    Press();
    events->Release(target, {});
    RunFrames(100, 0.01);
    EXPECT_EQ(triggers.size(), 1u);

    Press();
    repeater->SetEnabled(false);
    repeater->SetEnabled(true);
    RunFrames(100, 0.01);
    EXPECT_EQ(triggers.size(), 2u);
}

TEST_F(HoldRepeaterTest, OtherButtonsAreIgnored) {
    Press(Button::Right);
    RunFrames(100, 0.01);
    EXPECT_TRUE(triggers.empty());

    PointerEventData primary = Pointer(Button::Left);
    PointerEventData secondary = Pointer(Button::Right);
    repeater->OnPointerDown(primary);
    repeater->OnPointerUp(secondary);  // does not end the primary hold
    repeater->OnDrag(primary);
    RunFrames(41, 0.01);
    EXPECT_EQ(triggers.size(), 2u);
}

TEST_F(HoldRepeaterTest, AHandlerMayDestroyTheRepeater) {
    repeater->Triggered.Add([this] {
        if (triggers.size() == 2) Platform::DestroyImmediate(repeater);
    });
    Press();
    RunFrames(100, 0.01);
    EXPECT_EQ(triggers.size(), 2u);
}

}  // namespace
