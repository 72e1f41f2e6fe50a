/*
 * Checks a frame that places items along a vertical scroll: how far it can scroll, where each item
 * lands, when an item is switched off and how the frame and the scroll view drive each other. The
 * fixture builds a scroll view with a content box and a separate container, and tests add items
 * and then call SetScroll or move the scroll view itself. Results are read back from the items'
 * rects. The expected numbers rest on a window 1000 high and, after LongList, a scroll range of
 * 2000, except where a test builds its own window.
 */
#include <gtest/gtest.h>

#include "ExpectErrors.h"

#include <string>
#include <vector>

#include "game/ui/common/VerticalScrollFrame.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/scene/GameObject.h"

namespace VerticalScrollFrameTests {
namespace {

using Platform::GameObject;
using Platform::RectTransform;
using ZuvodoRazidav::UI::Common::VerticalScrollFrame;

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

// Anchors and pivot are all put in the lower left corner, so the size delta is the box's real size
// and the anchored position is its plain distance from the parent's corner. The tests compare both
// with numbers directly.
RectTransform* Box(const std::string& name, Platform::Transform* parent, Platform::Vector2 size) {
    RectTransform* rect = RectOf(GameObject::CreateUI(name));
    rect->SetParent(parent, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    return rect;
}

using WidgetTesting::ExpectErrors;

// A scroll view 1000 high whose content the frame sizes; items live in a container of their own.
class VerticalScrollFrameTest : public TweenTesting::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        Build(1000);
    }

    // Can be called again within a test: it builds a second scroll view and points the members at
    // that one, so items and rects taken from the earlier frame must not be mixed with it.
    void Build(float frameHeight) {
        RectTransform* root = RectOf(GameObject::CreateUI("Scroll"));
        root->SetSizeDelta({100, frameHeight});
        content = Box("Content", root, {100, 0});
        scroll = root->GetGameObject()->AddComponent<Platform::UI::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetContent(content);
        container = Box("Items", root, {100, frameHeight});
        frame = root->GetGameObject()->AddComponent<VerticalScrollFrame>();
        frame->SetScrollRect(scroll);
    }

    // Content 3000 high: the scroll goes up to 2000.
    void LongList() {
        frame->SetEndMargin(3000);
        frame->ForceUpdate();
    }

    // Items made here are fluid and add nothing to the content height, so the range set by
    // LongList stays at 2000 however many are added. The name carries the index the item will get,
    // Item0 for the first, which the error texts rely on. Returns that index for ItemRect and
    // Active.
    int Add(float posY, float height = 100, float parallax = 1) {
        VerticalScrollFrame::FrameItem item;
        item.RectTransform = Box("Item" + std::to_string(frame->Items().size()), container, {100, height});
        item.PosY = posY;
        item.ParallaxFactor = parallax;
        item.IsFluid = true;
        return frame->AddItem(item);
    }
    // The index is not checked, so pass one that AddItem returned for the current frame.
    RectTransform* ItemRect(int index) const { return frame->Items()[static_cast<std::size_t>(index)].RectTransform.GetOrNull(); }
    bool Active(int index) const { return ItemRect(index)->GetGameObject()->ActiveSelf(); }

    Platform::UI::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform* container = nullptr;
    VerticalScrollFrame* frame = nullptr;
};

TEST_F(VerticalScrollFrameTest, TheContentHeightCountsSolidItemsAndTheEndMargin) {
    Add(0, 100);
    VerticalScrollFrame::FrameItem solid;
    solid.RectTransform = Box("Solid", container, {100, 300});
    solid.PosY = 1200;
    frame->AddItem(solid);
    frame->SetEndMargin(50);
    // The solid item ends at 1200 + 300 = 1500 and the margin adds 50. Less the window of 1000,
    // that leaves 550 to scroll.
    EXPECT_FLOAT_EQ(frame->ContentHeight(), 1550);
    EXPECT_FLOAT_EQ(frame->MaxScroll(), 550);
}

TEST_F(VerticalScrollFrameTest, ScrollingClampsOnlyAboveWhileTheScrollViewGetsTheUnclampedValue) {
    struct Case {
        bool reverse;
        float scrollTo, posY, normalized;
    };
    // The range is 2000, so 2500 is held at 2000 for the frame while the scroll view is given 2500
    // / 2000 = 1.25. In reverse it gets 1 - 1.25 = -0.25. A scroll of -100 passes through to both,
    // as -100 and -0.05.
    const Case cases[] = {{false, 2500, 2000, 1.25f}, {true, 2500, 2000, -0.25f}, {false, -100, -100, -0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrollTo);
        frame->SetReverse(c.reverse);
        LongList();
        frame->SetScroll(c.scrollTo);
        EXPECT_FLOAT_EQ(frame->PosY(), c.posY);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-5);
    }
}

TEST_F(VerticalScrollFrameTest, ItemsMoveWithParallaxInEitherDirection) {
    struct Case {
        bool reverse;
        float parallax, anchoredY;
    };
    // The item's place is its position less scroll times parallax: 500 - 200 * 1 = 300 and 500 -
    // 200 * 0.5 = 400, negated in reverse. A factor of 0 counts as 1, so the last case gives 300
    // and not 500.
    const Case cases[] = {{false, 1, 300}, {false, 0.5f, 400}, {true, 1, -300}, {true, 0.5f, -400}, {false, 0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reverse << " " << c.parallax);
        frame->SetReverse(c.reverse);
        const int index = Add(500, 100, c.parallax);
        LongList();
        frame->SetScroll(200);
        EXPECT_FLOAT_EQ(ItemRect(index)->AnchoredPosition().y, c.anchoredY);
    }
}

TEST_F(VerticalScrollFrameTest, ItemsFarOutsideTheWindowAreSwitchedOffOnlyOnAChange) {
    LongList();
    const int index = Add(0, 100);
    // At 200 the item's end lies 100 below the window, exactly its own height, and that still
    // counts as near. One unit further switches it off.
    frame->SetScroll(200);
    EXPECT_TRUE(Active(index)) << "within one height of the window";
    frame->SetScroll(201);
    EXPECT_FALSE(Active(index));
    // Someone else switches it on: the frame leaves it, as the state it wants has not changed.
    ItemRect(index)->GetGameObject()->SetActive(true);
    frame->SetScroll(250);
    EXPECT_TRUE(Active(index));
    // Back in range, the wanted state turns to on and is recorded again, which is why the later
    // jump to 1500 is a change and switches the item off.
    frame->SetScroll(200);
    EXPECT_TRUE(Active(index));
    frame->SetScroll(1500);
    EXPECT_FALSE(Active(index));
}

TEST_F(VerticalScrollFrameTest, AnAnchoredItemStretchesOverItsVisibleLength) {
    // Replaces the window of 1000 from SetUp by one of 400, so that the band ending at 800 can
    // cover the window fully.
    Build(400);
    LongList();
    VerticalScrollFrame::FrameItem item;
    item.RectTransform = Box("Band", container, {100, 10});
    VerticalScrollFrame::ItemAnchors anchors;
    anchors.EndPos = 800;
    anchors.KeepInFrame = true;
    item.Anchors = anchors;
    const int index = frame->AddItem(item);
    // The window shows 300..700, all inside the band, so the item fills its 400 and starts at its
    // edge. At 600 only 600..800 is left of the band, hence the height of 200 further down.
    frame->SetScroll(300);
    EXPECT_FLOAT_EQ(ItemRect(index)->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(ItemRect(index)->SizeDelta().y, 400);
    EXPECT_TRUE(Active(index));
    frame->SetScroll(900);
    EXPECT_FALSE(Active(index));
    frame->SetScroll(600);
    EXPECT_TRUE(Active(index));
    EXPECT_FLOAT_EQ(ItemRect(index)->SizeDelta().y, 200);
}

TEST_F(VerticalScrollFrameTest, ItemsStretchedOverABandAreCulledByTheHeightTheBandGetsInTheSamePass) {
    LongList();
    VerticalScrollFrame::FrameItem band;
    band.RectTransform = Box("Band", container, {100, 10});
    VerticalScrollFrame::ItemAnchors anchors;
    anchors.EndPos = 800;
    anchors.KeepInFrame = true;
    band.Anchors = anchors;
    // As tall as the band: one culled before the band is stretched in a pass, one after it.
    auto stretched = [&](const std::string& name, float posY) {
        VerticalScrollFrame::FrameItem item;
        item.RectTransform = Box(name, band.RectTransform.GetOrNull(), {100, 0});
        // Anchored from the bottom to the top of the band with no size of its own, the item always
        // takes the band's current height.
        item.RectTransform.GetOrNull()->SetAnchorMax({0, 1});
        item.PosY = posY;
        item.IsFluid = true;
        return item;
    };
    // The order of adding is what is tested here, since it decides which items come before the
    // band in a pass: Far gets index 0, the band 1 and Near 2.
    frame->AddItem(stretched("Far", 2900));
    const int bandIndex = frame->AddItem(band);
    const int near = frame->AddItem(stretched("Near", 200));
    // The band shows 500..800 and is 300 high. Near lies at 200 and is kept up to 200 + 2 * 300 =
    // 800, which is past 500.
    frame->SetScroll(500);
    EXPECT_FLOAT_EQ(ItemRect(bandIndex)->SizeDelta().y, 300);
    EXPECT_TRUE(Active(near)) << "within two band heights of 500";
    // The band shrinks to 100, so Near is kept only up to 200 + 2 * 100 = 400. With the 300 of the
    // pass before, the limit would be 800 and Near would wrongly stay on.
    frame->SetScroll(700);
    EXPECT_FLOAT_EQ(ItemRect(bandIndex)->SizeDelta().y, 100);
    EXPECT_FALSE(Active(near)) << "the band is 100 high now";
    EXPECT_FALSE(Active(0));
}

TEST_F(VerticalScrollFrameTest, TheFrameFollowsTheScrollViewOnlyWhileInteractable) {
    LongList();
    const int index = Add(500);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Tick();
    EXPECT_FLOAT_EQ(frame->PosY(), 0) << "not following at creation";
    frame->SetIsInteractable(true);
    // A quarter of the range of 2000 is 500, which brings the item at 500 to the window's start.
    scroll->SetVerticalNormalizedPosition(0.25f);
    Tick();
    EXPECT_FLOAT_EQ(frame->PosY(), 500);
    EXPECT_FLOAT_EQ(ItemRect(index)->AnchoredPosition().y, 0);
    frame->SetIsInteractable(false);
    EXPECT_FALSE(scroll->Enabled());
}

TEST_F(VerticalScrollFrameTest, AnimatingToARangeScrollsOnlyWhenItIsOutOfView) {
    LongList();
    frame->SetIsInteractable(true);
    frame->SetScroll(100);
    // The window shows 100..1100 and the range 300..500 lies within it. Still listening is the
    // sign that no animation began.
    frame->AnimateScrollToFrame(300, 200, 50);
    EXPECT_TRUE(frame->IsListeningScrollRect()) << "in view: nothing happens";
    // The range ends at 1700, so the window of 1000 has to start at 700; the margin is not added
    // on this side. The frame stops listening while it animates and takes it up again at the end.
    frame->AnimateScrollToFrame(1500, 200, 50);
    EXPECT_FALSE(frame->IsListeningScrollRect());
    Tick(8);
    EXPECT_FLOAT_EQ(frame->PosY(), 700) << "the range's end meets the window's top";
    EXPECT_TRUE(frame->IsListeningScrollRect());
    frame->AnimateScrollToFrame(100, 100, 50);
    Tick(8);
    EXPECT_FLOAT_EQ(frame->PosY(), 50) << "the margin before the range";
}

TEST_F(VerticalScrollFrameTest, BadIndicesAndStrangersAreLoggedAndChangeNothing) {
    LongList();
    const int index = Add(500);
    frame->SetItemPos(5, 10);
    // EditItem hands the value to the function together with the item, but an index outside the
    // list must be logged without the function being run.
    frame->EditItem<float>(-1, 10, [](VerticalScrollFrame::FrameItem& item, float y) { item.PosY = y; });
    EXPECT_EQ(frame->Items().size(), 1u);
    EXPECT_FLOAT_EQ(frame->Items()[0].PosY, 500);
    // Placed beside the item in the container and not below it, so there is no item to measure
    // from and the result is 0.
    RectTransform* stranger = Box("Stranger", container, {10, 10});
    EXPECT_EQ(frame->GetFrameItemChildPosY(index, *stranger, {0, 0.5f}), 0);
    ExpectErrors(ConsoleErrors(), {"Index 5 is out of range.", "Index -1 is out of range.",
                                                         "Child Stranger is not a child of FrameItem Item0"});
    // A valid edit after the bad ones shows that the frame still works and that the next scroll
    // uses the new position.
    frame->EditItem<float>(index, 900, [](VerticalScrollFrame::FrameItem& item, float y) { item.PosY = y; });
    frame->SetScroll(0);
    EXPECT_FLOAT_EQ(ItemRect(index)->AnchoredPosition().y, 900);
}

TEST_F(VerticalScrollFrameTest, AChildsPositionIsMeasuredFromItsItemInEitherDirection) {
    const int index = Add(500, 100);
    RectTransform* child = Box("Badge", ItemRect(index), {20, 20});
    child->SetAnchoredPosition({0, 30});
    // The child starts 30 into the item and half its height of 20 is 10, so the point is at 500 +
    // 40 = 540. In reverse it is measured from the item's other end: 500 + 100 - 40 = 560.
    EXPECT_FLOAT_EQ(frame->GetFrameItemChildPosY(index, *child, {0, 0.5f}), 540);
    frame->SetReverse(true);
    EXPECT_FLOAT_EQ(frame->GetFrameItemChildPosY(index, *child, {0, 0.5f}), 560);
}

}  // namespace
}  // namespace VerticalScrollFrameTests
