/*
 * Checks two helpers for a scrolling list: one keeps a chosen row pinned inside the viewport, the
 * other shows jump buttons while the list keeps moving. The base fixture builds a 2000-high list
 * in a 400-high viewport, which leaves 1600 units of travel; normalized position 1 is the top and
 * 0 the bottom. The sticky tests set the position, run a frame and compare row centres in viewport
 * space. The button tests give the list a velocity and let simulated time pass, so their frame
 * counts are tied to the glide's length.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/common/ScrollViewButtons.h"
#include "game/ui/common/StickyScroll.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/scene/GameObject.h"

namespace ScrollHelpersTests {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using ZuvodoRazidav::UI::Common::ScrollViewButtons;
using ZuvodoRazidav::UI::Common::StickyScroll;

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

RectTransform* Box(const std::string& name, Platform::Transform* parent, Platform::Vector2 size, Platform::Vector2 at) {
    RectTransform* rect = RectOf(GameObject::CreateUI(name));
    rect->SetParent(parent, false);
    // With anchors and pivot in the lower-left corner, a position is the distance from the
    // parent's lower-left corner to the box's own.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// A 400-high viewport (centred on its own origin) over 20 rows 100 high, the first at the top;
// the list starts scrolled to its top.
class ScrollHelpersTest : public TweenTesting::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        root = RectOf(GameObject::CreateUI("Scroll"));
        root->SetSizeDelta({100, 400});
        content = Box("Content", root, {100, 2000}, {0, 0});
        // Rows are placed from the top down: row 0 spans 1900 to 2000, row 15 spans 400 to 500 and
        // row 19 rests on 0.
        for (int i = 0; i < 20; ++i) rows[i] = Box("Row" + std::to_string(i), content, {100, 100}, {0, 1900.0f - 100 * i});
        scroll = root->GetGameObject()->AddComponent<Platform::UI::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetContent(content);
        scroll->SetVerticalNormalizedPosition(1);
    }

    // The row's centre in the viewport's space.
    float CentreY(const RectTransform& rect) const {
        const Platform::Rect area = rect.GetRect();
        // Going through world space gives comparable numbers whether the row is a child of the
        // list or, while pinned, of the viewport.
        return root->InverseTransformPoint(rect.TransformPoint({area.x, area.y + area.height / 2, 0})).y;
    }

    RectTransform* root = nullptr;
    RectTransform* content = nullptr;
    RectTransform* rows[20] = {};
    Platform::UI::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollHelpersTest, AStickyRowIsPinnedAtTheLimitUntilItScrollsIntoView) {
    auto* sticky = root->GetGameObject()->AddComponent<StickyScroll>();
    sticky->InitializeComponents();
    ASSERT_NE(sticky->Placeholder(), nullptr);
    EXPECT_FALSE(sticky->Placeholder()->GetGameObject()->ActiveSelf());
    // Saved before the row is attached, to check later that it returns to the same spot.
    const Platform::Vector2 place = rows[15]->AnchoredPosition();
    sticky->AttachElement(rows[15]);
    EXPECT_EQ(rows[15]->Parent(), root);
    EXPECT_EQ(sticky->Placeholder()->Parent(), content);
    EXPECT_EQ(sticky->Placeholder()->GetSiblingIndex(), 15);
    // The bottom limit: 10 % of 400 above the viewport's lower edge, at -160.
    EXPECT_NEAR(CentreY(*rows[15]), -160 + 50, 1e-3);

    // The list's lower edge is now at -200 - 0.15 * 1600 = -440, so the row's place is centred at
    // -440 + 450 = 10, above the pinned centre of -110.
    scroll->SetVerticalNormalizedPosition(0.15f);  // the row's place comes into view
    RunFrames(1, 0.05);
    EXPECT_NEAR(CentreY(*rows[15]), CentreY(*sticky->Placeholder()), 1e-3);
    EXPECT_GT(CentreY(*rows[15]), -110);

    // The row's place is now centred at -200 + 450 = 250. The top limit is 40 above the viewport's
    // upper edge at 200, so the row stops with its centre at 190.
    scroll->SetVerticalNormalizedPosition(0);  // far past it: pinned under the top limit
    RunFrames(1, 0.05);
    EXPECT_NEAR(CentreY(*rows[15]), 240 - 50, 1e-3);

    sticky->AttachElement(rows[2]);
    EXPECT_EQ(rows[15]->Parent(), content) << "the first row goes back to its place";
    EXPECT_EQ(rows[15]->GetSiblingIndex(), 15);
    EXPECT_EQ(rows[15]->AnchoredPosition().y, place.y);
    EXPECT_EQ(rows[2]->Parent(), root);
    // Attaching null does not release the current row.
    sticky->AttachElement(nullptr);
    EXPECT_EQ(sticky->StickyElement(), rows[2]);
}

class ScrollButtonsTest : public ScrollHelpersTest {
protected:
    void SetUp() override {
        ScrollHelpersTest::SetUp();
        scroll->SetVerticalNormalizedPosition(0.5f);
        GameObject* holder = GameObject::CreateUI("Buttons");
        // The holder stays inactive until Setup has passed in the buttons and the scroll view, so
        // the component becomes active with its references in place.
        holder->SetActive(false);
        buttons = holder->AddComponent<ScrollViewButtons>();
        buttons->Setup(Button("Top"), Button("Bottom"), scroll);
        holder->SetActive(true);
    }
    static ScrollViewButtons::SimpleButton* Button(const std::string& name) {
        GameObject* object = GameObject::CreateUI(name);
        // The canvas group and the button share one object, which lets a test reach the button
        // through the fader's group.
        object->AddComponent<Platform::UI::CanvasGroup>();
        return object->AddComponent<ScrollViewButtons::SimpleButton>();
    }
    // Lets the list glide at that speed, slowing by the rate each second.
    void Glide(float speed, float rate) {
        scroll->SetDecelerationRate(rate);
        scroll->SetVelocity({0, speed});
    }

    ScrollViewButtons* buttons = nullptr;
};

TEST_F(ScrollButtonsTest, AShortFlickShowsNoButtons) {
    EXPECT_TRUE(scroll->Inertia()) << "the buttons turn the view's inertia on";
    EXPECT_FALSE(buttons->TopFader().IsVisible);
    // Speed falls as 300 * 0.001^t and drops below 1 after about 0.83 s, well inside the 2 s that
    // run here, so the list does not move long enough for the buttons.
    Glide(300, 0.001f);
    RunFrames(40, 0.05);
    EXPECT_FALSE(buttons->ShowButtons());
    EXPECT_FALSE(buttons->TopFader().IsVisible);
    EXPECT_FALSE(buttons->BottomFader().IsVisible);
}

TEST_F(ScrollButtonsTest, KeptScrollingShowsBothButtonsAndAPauseFadesThem) {
    Glide(100, 0.5f);
    RunFrames(10, 0.05);
    EXPECT_FALSE(buttons->ShowButtons()) << "half a second is not enough";
    // This makes 1.5 s of scrolling in total. The speed is still about 35, and the list stays far
    // from both ends.
    RunFrames(20, 0.05);
    EXPECT_TRUE(buttons->ShowButtons());
    EXPECT_TRUE(buttons->TopFader().IsVisible);
    EXPECT_TRUE(buttons->BottomFader().IsVisible);
    RunFrames(240, 0.05);  // the glide ends after about 6.6 s; 1.5 s later they fade
    EXPECT_FALSE(buttons->ShowButtons());
    EXPECT_FALSE(buttons->TopFader().IsVisible);
    EXPECT_FALSE(buttons->TopFader().CanvasGroup->GetGameObject()->ActiveSelf());
}

TEST_F(ScrollButtonsTest, TheTopButtonStaysHiddenNearTheTopAndJumpsThere) {
    scroll->SetVerticalNormalizedPosition(0.97f);
    // Even run to its end, this glide covers about 25 of the 1600 units, so the position stays
    // above 0.95.
    Glide(40, 0.2f);  // a slow glide towards the bottom that stays near the top
    RunFrames(30, 0.05);
    EXPECT_TRUE(buttons->ShowButtons());
    EXPECT_FALSE(buttons->TopFader().IsVisible) << "within 5 % of the top";
    EXPECT_TRUE(buttons->BottomFader().IsVisible);
    buttons->BottomFader().CanvasGroup->GetGameObject()->GetComponent<ScrollViewButtons::SimpleButton>()->Press();
    RunFrames(20, 0.05);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3) << "the bottom button jumps to the bottom";
}

}  // namespace
}  // namespace ScrollHelpersTests
