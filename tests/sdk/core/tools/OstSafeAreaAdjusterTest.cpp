/*
 * Checks a component that anchors a panel to the screen's safe area, as fractions of the screen,
 * and lifts the lower edge by the strip a banner takes. The safe area is read when the component
 * is created and kept until ReapplyBannerArea reads it again, while changes of the strip arrive
 * from BottomArea as they happen. The screen therefore has to be set up before the component is
 * added. Expected anchors are written as pixels over screen size, so the arithmetic stays visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/tools/OstSafeAreaAdjuster.h"
#include "sdk/monetization/BottomArea.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::Rect;
using Platform::Screen;
using Platform::Vector2;
using Testing::VectorNear;
using Velmo::Ostrel::Tools::OstSafeAreaAdjuster;

class OstSafeAreaAdjusterTest : public Testing::PlatformTest {
protected:
    // A 400 × 300 panel (no parent: its rectangle is its size offset) on a 1080 × 2400 screen whose safe area starts 100 pixels in
    // from the left and leaves 300 at the bottom and 300 at the top.
    void SetUp() override {
        PlatformTest::SetUp();
        Screen::SetResolution(1080, 2400);
        // Left, bottom, width and height: the right edge is 100 + 880 = 980 and the top edge 300 +
        // 1800 = 2100, the numbers the expected anchors use.
        Screen::SetSafeArea({100, 300, 880, 1800});
        panel = static_cast<Platform::RectTransform*>(Platform::GameObject::CreateUI("Panel")->GetTransform());
        panel->SetSizeDelta({400, 300});
    }
    OstSafeAreaAdjuster* Adjust(bool autoScale = false, bool bannerDisabled = false, bool iphone = false) {
        auto* adjuster = panel->GetGameObject()->AddComponent<OstSafeAreaAdjuster>();
        // AddComponent has already adjusted the panel once by now, so these flags count from the
        // next Apply on.
        adjuster->isAutoScale = autoScale;
        adjuster->isBannerAreaDisabled = bannerDisabled;
        adjuster->isScaleForIphone = iphone;
        return adjuster;
    }

    Platform::RectTransform* panel = nullptr;
};

TEST_F(OstSafeAreaAdjusterTest, AddedToAPanelItAnchorsItToTheSafeAreaAtOnce) {
    panel->GetGameObject()->AddComponent<OstSafeAreaAdjuster>();
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{100.0f / 1080, 300.0f / 2400}));
    EXPECT_TRUE(VectorNear(panel->AnchorMax(), Vector2{980.0f / 1080, 2100.0f / 2400}));
    EXPECT_TRUE(VectorNear(panel->SizeDelta(), Vector2{400, 300})) << "no scaling asked";
}

TEST_F(OstSafeAreaAdjusterTest, TheBottomStripTheIphoneFlagAndTheAutoScaleShapeThePanel) {
    struct Case {
        std::string name;
        bool autoScale, bannerDisabled, iphone;
        float relativeSafeHeight;
        Vector2 anchorMin, anchorMax, sizeDelta;
        float scale;
    };
    // The strip is a share of the safe height, not of the screen: 0.1 x 1800 = 180, and 300 + 180
    // = 480 of 2400. With auto scale the factor is 1800 / 2400 = 0.75, and the size offset ends at
    // 0.25 of 400 x 300, which is 100 x 75.
    const Case cases[] = {
        {"a strip of a tenth raises the bottom by 180 of 1800", false, false, false, 0.1f,
         {100.0f / 1080, 480.0f / 2400}, {980.0f / 1080, 2100.0f / 2400}, {400, 300}, 1},
        {"the banner's strip disabled", false, true, false, 0.1f,
         {100.0f / 1080, 300.0f / 2400}, {980.0f / 1080, 2100.0f / 2400}, {400, 300}, 1},
        {"the iphone flag anchors the bottom at the screen's", false, false, true, 0,
         {100.0f / 1080, 0}, {980.0f / 1080, 2100.0f / 2400}, {400, 300}, 1},
        {"auto scale: 1800 of 2400 is 0.75, a quarter of the size comes off", true, false, false, 0,
         {100.0f / 1080, 300.0f / 2400}, {980.0f / 1080, 2100.0f / 2400}, {100, 75}, 0.75f},
    };
    for (const Case& c : cases) {
        OstSafeAreaAdjuster* adjuster = Adjust(c.autoScale, c.bannerDisabled, c.iphone);
        adjuster->Apply(c.relativeSafeHeight, 0);
        EXPECT_TRUE(VectorNear(panel->AnchorMin(), c.anchorMin)) << c.name;
        EXPECT_TRUE(VectorNear(panel->AnchorMax(), c.anchorMax)) << c.name;
        EXPECT_NEAR(panel->LocalScale().x, c.scale, 1e-5f) << c.name;
        // Scaling is flat: depth keeps its factor of 1 even when width shrinks to 0.75.
        EXPECT_NEAR(panel->LocalScale().z, 1, 1e-5f) << c.name;
        EXPECT_TRUE(VectorNear(panel->SizeDelta(), c.sizeDelta)) << c.name;
        // The cases share one panel. Without the removal and the two resets, the next case would
        // meet a second adjuster and a panel already scaled to 0.75; the anchors need no reset
        // because Apply writes them anew.
        Platform::DestroyImmediate(adjuster);
        panel->SetLocalScale({1, 1, 1});
        panel->SetSizeDelta({400, 300});
    }
}

TEST_F(OstSafeAreaAdjusterTest, ItStartsFromTheBannersBottomAreaAndFollowsIt) {
    Velmo::Ostrel::Monetization::BottomArea area;
    // Activated before the adjuster exists, so the adjuster has to ask for the current strip and
    // not wait for a change. 162 / 2400 = 0.0675 of the safe height of 1800 lifts the edge by
    // 121.5, to 421.5 of 2400.
    area.Activate({320, 48});  // 1080 / 320 x 48 = 162 of 2400
    Adjust();
    const float raised = 162.0f / 2400 * 1800;
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{100.0f / 1080, (300 + raised) / 2400}));
    // The panel must move inside this call; no frame runs before the check.
    area.Deactivate();
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{100.0f / 1080, 300.0f / 2400})) << "told the strip is gone";
    Platform::DestroyImmediate(panel->GetGameObject()->GetComponent<OstSafeAreaAdjuster>());
    area.Activate({320, 48});
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{100.0f / 1080, 300.0f / 2400})) << "a destroyed adjuster hears nothing";
}

TEST_F(OstSafeAreaAdjusterTest, ReapplyingReadsTheDeviceAnewAndCanIgnoreTheBannersStrip) {
    Velmo::Ostrel::Monetization::BottomArea area;
    area.Activate({320, 48});
    OstSafeAreaAdjuster* adjuster = Adjust();
    const float raised = 162.0f / 2400 * 1800;
    // Changed after the creation, so the adjuster still works from 100 and 300 until it is told to
    // reapply.
    Screen::SetSafeArea({0, 200, 1080, 2000});
    area.Deactivate();
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{100.0f / 1080, 300.0f / 2400}))
        << "a change of the strip keeps the device's area as read at the creation";
    // Reads the new area: left 0, bottom 200, top 200 + 2000 = 2200. The strip activated next must
    // not lift the edge.
    adjuster->ReapplyBannerArea(true);
    area.Activate({320, 48});
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{0, 200.0f / 2400})) << "read anew; the strip ignored";
    EXPECT_TRUE(VectorNear(panel->AnchorMax(), Vector2{1, 2200.0f / 2400}));
    // The strip is already active, so it counts again without another activation: 0.0675 x 2000 =
    // 135, giving (200 + 135) / 2400.
    adjuster->ReapplyBannerArea(false);
    const float raisedNow = 162.0f / 2400 * 2000;
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{0, (200 + raisedNow) / 2400}));
    // 121.5 against 135: the check above could not tell the old area from the new one if the two
    // were equal.
    EXPECT_NE(raised, raisedNow);
    Platform::DestroyImmediate(adjuster);
    // A registration left over from one of the two reapplications would drop the edge back to 200.
    area.Deactivate();
    EXPECT_TRUE(VectorNear(panel->AnchorMin(), Vector2{0, (200 + raisedNow) / 2400}))
        << "every registration of a destroyed adjuster is withdrawn";
}

TEST_F(OstSafeAreaAdjusterTest, ABottomAreaChangeAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    OstSafeAreaAdjuster* adjuster = Adjust(true);
    // A first pass outside the count, so that anything allocated once on first use is not charged
    // to the two calls measured.
    adjuster->Apply(0.1f, 0.1f);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    adjuster->Apply(0.05f, 0.05f);
    adjuster->Apply(0, 0);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0) << "the device's area is read at the creation only";
}

}  // namespace
