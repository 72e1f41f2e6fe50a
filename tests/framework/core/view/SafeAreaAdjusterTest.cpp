// The safe-area frame: anchors from the SDK's safe area and screen size, the banner's bottom area,
// the iPhone flag, the auto scale, the editor's simulated devices and the lasting listener.

#include <gtest/gtest.h>

#include <string>

#include "framework/FrameworkTest.h"
#include "framework/core/TamberEntryPoints.h"
#include "framework/core/view/SafeAreaAdjuster.h"
#include "framework/sdk-bridge/BridgeTypes.h"
#include "platform/app/Application.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "sdk/monetization/BottomArea.h"
#include "support/AllocationCounter.h"
#include "support/VectorAssertions.h"

namespace FrameworkTests::SafeArea {

using Platform::Vector2;
using Testing::VectorNear;
using Velmo::Tamber::View::SafeAreaAdjuster;

// Sets up a portrait screen of 1080 x 2340 whose safe area is at first the whole screen, and one
// frame to be adjusted. Tests change the screen first and then let the adjuster calculate.
class SafeAreaAdjusterTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        AddBridge();
        Platform::Screen::SetResolution(1080, 2340);
        Platform::Screen::SetSafeArea({0, 0, 1080, 2340});
        // A UI object carries a RectTransform as its transform, which makes the downcast valid.
        frame = static_cast<Platform::RectTransform*>(Platform::GameObject::CreateUI("Frame")->GetTransform());
    }
    // The flags can be set only once the component exists, so Calculate is called afterwards to
    // apply them.
    SafeAreaAdjuster* Adjust(bool banner = false, bool autoScale = false, bool iphone = false) {
        auto* adjuster = frame->GetGameObject()->AddComponent<SafeAreaAdjuster>();
        adjuster->isBannerAreaEnabled = banner;
        adjuster->isAutoScale = autoScale;
        adjuster->isScaleForIphone = iphone;
        adjuster->Calculate();
        return adjuster;
    }

    Platform::RectTransform* frame = nullptr;
};

TEST_F(SafeAreaAdjusterTest, TheFrameTakesTheSafeAreaAndTheFlagsShapeIt) {
    struct Case {
        std::string name;
        Platform::Rect safeArea;
        bool banner, autoScale, iphone;
        Vector2 anchorMin, anchorMax;
        float scale;
    };
    // Anchors are the edges of the safe area divided by the screen size. For the notch the bottom
    // is 60 / 2340 and the top (60 + 2220) / 2340. The iPhone flag sets the bottom to 0 and leaves
    // the top, and auto scale also shrinks the frame by 2280 / 2340, about 0.974.
    const Case cases[] = {
        {"whole screen", {0, 0, 1080, 2340}, false, false, false, {0, 0}, {1, 1}, 1},
        {"banner area without a banner", {0, 0, 1080, 2340}, true, false, false, {0, 0}, {1, 1}, 1},
        {"notch", {0, 60, 1080, 2220}, false, false, false, {0, 60.0f / 2340}, {1, 2280.0f / 2340}, 1},
        {"auto scale", {0, 0, 1080, 2280}, false, true, false, {0, 0}, {1, 2280.0f / 2340}, 2280.0f / 2340},
        {"iphone keeps the bottom", {0, 60, 1080, 2220}, false, false, true, {0, 0}, {1, 2280.0f / 2340}, 1},
    };
    for (const Case& c : cases) {
        Platform::Screen::SetSafeArea(c.safeArea);
        SafeAreaAdjuster* adjuster = Adjust(c.banner, c.autoScale, c.iphone);
        EXPECT_TRUE(VectorNear(frame->AnchorMin(), c.anchorMin)) << c.name;
        EXPECT_TRUE(VectorNear(frame->AnchorMax(), c.anchorMax)) << c.name;
        EXPECT_NEAR(frame->LocalScale().x, c.scale, 1e-4) << c.name;
        // The cases share one frame, so the adjuster and the scale it may have set are removed
        // before the next case.
        Platform::DestroyImmediate(adjuster);
        frame->SetLocalScale({1, 1, 1});
    }
}

TEST_F(SafeAreaAdjusterTest, TheBannersBottomAreaLiftsTheFrameWhenItAppearsLater) {
    Platform::Screen::SetSafeArea({0, 60, 1080, 2220});
    SafeAreaAdjuster* adjuster = Adjust(true);
    // Calculate is not called for this frame, so its flags first take effect when the bottom area
    // changes below.
    SafeAreaAdjuster* iphone = Platform::GameObject::CreateUI("Iphone")->AddComponent<SafeAreaAdjuster>();
    iphone->isBannerAreaEnabled = true;
    iphone->isScaleForIphone = true;
    EXPECT_TRUE(adjuster->IsSubscribed());
    Velmo::Ostrel::Monetization::BottomArea area;
    area.Activate({320, 48});  // 1080 / 320 x 48 = 162 of 2340
    const float s = Velmo::Ostrel::Monetization::BottomArea::RelativeSafeHeight();
    // With a share of 0 the lifted anchor would equal the plain notch anchor and the check below
    // would prove nothing.
    ASSERT_GT(s, 0);
    // The share is taken of the safe height 2220, not of the screen's 2340, and is added above the
    // 60 that the notch already takes.
    const float lift = 2220 * s;
    EXPECT_TRUE(VectorNear(frame->AnchorMin(), Vector2{0, (60 + lift) / 2340})) << "applied again by the listener";
    EXPECT_TRUE(VectorNear(frame->AnchorMax(), Vector2{1, 2280.0f / 2340}));
    auto* iphoneRect = static_cast<Platform::RectTransform*>(iphone->GetTransform());
    EXPECT_EQ(iphoneRect->AnchorMin().y, 0) << "the iPhone flag keeps the bottom at the screen's";

    Platform::DestroyImmediate(adjuster);
    // A frame still listening would drop back to 60 / 2340 here; keeping the lifted anchor shows
    // that the destroyed adjuster has unsubscribed.
    area.Deactivate();
    EXPECT_TRUE(VectorNear(frame->AnchorMin(), Vector2{0, (60 + lift) / 2340})) << "a destroyed frame hears nothing";
}

TEST_F(SafeAreaAdjusterTest, InTheEditorKnownDevicesAreSimulatedInBothOrientations) {
    Platform::Application::SetIsEditor(true);
    Platform::Screen::SetResolution(1125, 2436);
    SafeAreaAdjuster* adjuster = Adjust();
    // The device is recognised by the resolution alone, set just before the adjuster was made.
    EXPECT_EQ(adjuster->simulateType, SafeAreaAdjuster::SimulateType::IPhoneXAndXs);
    EXPECT_TRUE(VectorNear(frame->AnchorMin(), Vector2{0, 102.0f / 2436}));
    // The simulated area leaves out 102 at the bottom and 2436 - 2304 = 132 at the top.
    EXPECT_TRUE(VectorNear(frame->AnchorMax(), Vector2{1, 2304.0f / 2436}));

    Platform::Screen::SetResolution(2436, 1125);
    // No frame runs in this test, so each new resolution is followed by an explicit Calculate.
    adjuster->Calculate();
    EXPECT_EQ(adjuster->ScreenSize().x, 2436);
    // Turned on its side, the 132 becomes the left inset, and the bottom inset is 63 of 1125.
    EXPECT_EQ(adjuster->SafeArea().x, 132);
    EXPECT_TRUE(VectorNear(frame->AnchorMin(), Vector2{132.0f / 2436, 63.0f / 1125}));

    Platform::Screen::SetResolution(1080, 2340);
    adjuster->Calculate();
    // The type found earlier must be cleared, not kept, when the size matches no device.
    EXPECT_EQ(adjuster->simulateType, SafeAreaAdjuster::SimulateType::None) << "an unknown size reads the device";
    adjuster->simulateOnPlay = false;
    // This size was simulated above, but with simulateOnPlay off the adjuster reports the screen's
    // own safe area.
    Platform::Screen::SetResolution(1125, 2436);
    adjuster->Calculate();
    EXPECT_EQ(adjuster->SafeArea().y, Platform::Screen::SafeArea().y);
}

TEST_F(SafeAreaAdjusterTest, WithoutTheBridgeTheSafeAreaIsEmptyAndTheFrameCollapses) {
    // Takes back the bridge that SetUp added, before the adjuster is created.
    Velmo::Tamber::Ostrel::UnregisterBridgeTypes();
    Velmo::Tamber::ResetForTests();
    Adjust();
    // Both anchors in the same corner leave the frame without any extent of its own.
    EXPECT_TRUE(VectorNear(frame->AnchorMin(), Vector2{0, 0}));
    EXPECT_TRUE(VectorNear(frame->AnchorMax(), Vector2{0, 0}));
}

TEST_F(SafeAreaAdjusterTest, ReApplyingOnABottomAreaChangeAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Velmo::Ostrel::Monetization::BottomArea area;
    // One measured round is an activation and a deactivation, and the lambda returns the
    // allocations counted between Start and Stop.
    const auto change = [&area] {
        EXPECT_TRUE(Testing::AllocationCounter::Start());
        area.Activate({320, 48});
        area.Deactivate();
        return Testing::AllocationCounter::Stop();
    };
    // The first round absorbs allocations that happen only once; the second gives the baseline
    // without a frame.
    change();
    const auto alone = change();
    Adjust(true);
    // Again an unmeasured round first, now with the frame subscribed, so the comparison is between
    // two settled states.
    change();
    EXPECT_EQ(change(), alone) << "the frame's re-apply adds no allocation to the change";
}

}  // namespace FrameworkTests::SafeArea
