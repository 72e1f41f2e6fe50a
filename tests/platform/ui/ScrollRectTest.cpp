/*
 * Checks how a ScrollRect moves its content by normalised position, drag, wheel and inertia.
 * Pointer events are mostly built by hand and passed straight to the handlers, and the result is
 * read from the content's anchored position. Content 1000 wide in a viewport 400 wide gives its
 * left edge a range from 0 to -600; the vertical fixture changes the same setup to scroll the
 * other way. Gliding, springing back and change reports happen as frames run, so those tests
 * advance time after the call.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "support/PlatformTest.h"

namespace {

using Platform::RectTransform;
using Platform::UI::PointerEventData;
using Platform::UI::ScrollRect;

// A 400-wide viewport at x 100 of an overlay canvas; the content starts on its left edge.
class ScrollRectTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::UI::Canvas* canvas = UiTests::MakeCanvas("Canvas");
        Platform::GameObject* view = UiTests::MakeBox("Viewport", canvas->GetGameObject(), {100, 0, 400, 200});
        scroll = view->AddComponent<ScrollRect>();
        content = UiTests::RectOf(UiTests::MakeBox("Content", view, {0, 0, 1000, 200}));
        scroll->SetContent(content);
    }

    // The content's left edge in the viewport's space (the viewport's pivot is its lower left).
    float ContentLeft() const { return content->AnchoredPosition().x; }

    // The height stays at 100, inside the viewport, since these drags differ only in x.
    PointerEventData At(float x) const {
        PointerEventData data;
        data.position = {x, 100};
        return data;
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, TheNormalisedPositionPlacesTheContentBetweenBothEdges) {
    struct Case {
        float width, position, expectedLeft, readBack;
    };
    // The left edge lands at minus the position times the hidden width: 0.5 * (1000 - 400) gives
    // -300, and 1.25 gives -750.
    const Case cases[] = {
        {1000, 0, 0, 0},
        {1000, 1, -600, 1},
        {1000, 0.5f, -300, 0.5f},
        {1000, 1.25f, -750, 1.25f},  // setting overshoots on purpose
        {300, 0.7f, 0, 0},           // content that fits stays on the left edge and reads 0
    };
    for (const Case& c : cases) {
        // Puts width and position into one number for the failure message: 1000 and 0.5 read as
        // 10000.5.
        SCOPED_TRACE(c.width * 10 + c.position);
        content->SetSizeDelta({c.width, 200});
        // Starts from a place that no row expects, so a call that moves nothing cannot pass.
        content->SetAnchoredPosition({37, 0});
        scroll->SetHorizontalNormalizedPosition(c.position);
        EXPECT_NEAR(ContentLeft(), c.expectedLeft, 1e-3);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.readBack, 1e-5);
    }
}

TEST_F(ScrollRectTest, ThePositionFollowsAContentPivotAndAScaledViewport) {
    // With the pivot in the middle, the anchored position is 500 more than the left edge, so 500
    // is the start of the range.
    content->SetPivot({0.5f, 0});
    content->SetAnchoredPosition({500, 0});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-5);
    scroll->GetTransform()->SetLocalScale({2, 2, 1});
    scroll->SetHorizontalNormalizedPosition(1);
    // At the right end the left edge is at -600, which puts the pivot at -600 + 500 = -100. The
    // scale of 2 must not enter, as the position is in the viewport's own space.
    EXPECT_NEAR(content->AnchoredPosition().x, -100, 1e-3);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-5);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerClampedToTheEdges) {
    // Movement is measured from the press at 300: a pointer at 200 moves the content by -100. At
    // -900 it would be -1200, which is clamped to -600.
    PointerEventData press = At(300);
    scroll->OnBeginDrag(press);
    PointerEventData move = At(200);
    scroll->OnDrag(move);
    EXPECT_NEAR(ContentLeft(), -100, 1e-3);
    move = At(-900);
    scroll->OnDrag(move);
    EXPECT_NEAR(ContentLeft(), -600, 1e-3) << "the right edges meet";
    move = At(900);
    scroll->OnDrag(move);
    EXPECT_NEAR(ContentLeft(), 0, 1e-3) << "the left edges meet";
    scroll->OnEndDrag(move);
    // If the drag were still active, this move would take the content to -100.
    move = At(200);
    scroll->OnDrag(move);
    EXPECT_NEAR(ContentLeft(), 0, 1e-3) << "no drag after its end";
}

TEST_F(ScrollRectTest, APointerDraggingAnObjectInTheContentScrollsIt) {
    auto* events = Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    Platform::GameObject* card = UiTests::MakeBox("Card", content->GetGameObject(), {0, 0, 200, 200});
    // The card has no drag handling of its own, so the drag must reach the scroll view further up
    // the hierarchy. The move to 250 starts the drag and the content follows from there, so it
    // ends at 150 - 250 = -100, not at -150 as counted from the press.
    events->Press(card, {300, 100});
    events->Move(card, {250, 100});
    events->Move(card, {150, 100});
    events->Release(card, {150, 100});
    EXPECT_NEAR(ContentLeft(), -100, 1e-3) << "from the drag's start on";
}

TEST_F(ScrollRectTest, WithoutContentOrHorizontalScrollingNothingMoves) {
    scroll->SetHorizontal(false);
    PointerEventData press = At(300), move = At(100);
    scroll->OnBeginDrag(press);
    scroll->OnDrag(move);
    EXPECT_EQ(ContentLeft(), 0);
    // The scroll view has lost its content from here on: setting a position must do nothing, and
    // reading it gives 0. The fixture's own content pointer must not be used after this either.
    Platform::DestroyImmediate(content->GetGameObject());
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

// The same viewport scrolling a 1000-high content vertically: its bottom edge may go from 0 (the
// bottom shows, normalised 0) down to -800 (the top shows, normalised 1).
class VerticalScrollRectTest : public ScrollRectTest {
protected:
    void SetUp() override {
        ScrollRectTest::SetUp();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        // 1000 high in a viewport of 200 leaves a range of 800.
        content->SetSizeDelta({400, 1000});
    }

    float ContentBottom() const { return content->AnchoredPosition().y; }
    static PointerEventData AtY(float y) {
        PointerEventData data;
        data.position = {300, y};
        return data;
    }
    // Drags from y 100 by step units a frame for the given frames, then lets go.
    void Flick(float step, int frames) {
        PointerEventData data = AtY(100);
        scroll->OnBeginDrag(data);
        // A frame runs after each step, so the drag has a speed: 5 units a frame at 60 frames a
        // second is 300 a second.
        for (int i = 1; i <= frames; ++i) {
            data = AtY(100 + step * static_cast<float>(i));
            scroll->OnDrag(data);
            RunFrames(1);
        }
        scroll->OnEndDrag(data);
    }
};

TEST_F(VerticalScrollRectTest, TheVerticalPositionRunsFromTheBottomToTheTopUnclampedWhenSet) {
    struct Case {
        float position, expectedBottom;
    };
    // The bottom edge lands at -800 times the position, so 1.25 gives -1000 and -0.25 gives 200.
    for (const Case c : {Case{0, 0}, Case{1, -800}, Case{0.25f, -200}, Case{1.25f, -1000}, Case{-0.25f, 200}}) {
        SCOPED_TRACE(c.position);
        scroll->SetVerticalNormalizedPosition(c.position);
        EXPECT_NEAR(ContentBottom(), c.expectedBottom, 1e-3);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-5);
    }
    // Content of 100 in a viewport of 200 has nothing to scroll. Its top meets the viewport's top,
    // which puts its bottom at 200 - 100 = 100, even for position 0.
    content->SetSizeDelta({400, 100});
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentBottom(), 100, 1e-3) << "short content rests at the top";
}

TEST_F(VerticalScrollRectTest, EachMovementTypeTreatsADragPastTheEndItsOwnWay) {
    struct Case {
        ScrollRect::MovementType type;
        float whileDragged, afterwards;
    };
    // From the top (-800) a drag 100 down: the elastic overshoot meets growing resistance.
    const float rubber = (1 - 1 / (100 * 0.55f / 200 + 1)) * 200;
    // The overshoot comes to (1 - 1 / 1.275) * 200, about 43, so the elastic content reads about
    // -843 while held and returns to -800 once let go.
    const Case cases[] = {{ScrollRect::MovementType::Clamped, -800, -800},
                          {ScrollRect::MovementType::Elastic, -800 - rubber, -800},
                          {ScrollRect::MovementType::Unrestricted, -900, -900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scroll->SetMovementType(c.type);
        // Back to the top for each row, as the drag before may have left the content elsewhere.
        scroll->SetVerticalNormalizedPosition(1);
        PointerEventData press = AtY(150), move = AtY(50);
        scroll->OnBeginDrag(press);
        scroll->OnDrag(move);
        EXPECT_NEAR(ContentBottom(), c.whileDragged, 1e-2);
        scroll->OnEndDrag(move);
        RunFrames(60);
        EXPECT_NEAR(ContentBottom(), c.afterwards, 0.5f) << "one second after letting go";
    }
}

TEST_F(VerticalScrollRectTest, AFlickKeepsGlidingWithInertiaAndSlowsDown) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // The middle, -400, is 400 away from both ends, so the flick of 30 units stays well inside the
    // range.
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetInertia(true);
    Flick(5, 6);
    const float released = ContentBottom();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100) << "about 300 units a second";
    RunFrames(10);
    EXPECT_GT(ContentBottom(), released + 5);
    EXPECT_LT(scroll->Velocity().y, speed);
    RunFrames(600);
    // The speed must become exactly 0 in the end, not just shrink without stopping.
    EXPECT_EQ(scroll->Velocity().y, 0) << "it comes to rest";

    scroll->SetInertia(false);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Flick(5, 6);
    const float stopped = ContentBottom();
    RunFrames(10);
    EXPECT_EQ(ContentBottom(), stopped) << "without inertia it stops where it is let go";
}

TEST_F(VerticalScrollRectTest, MovesAreReportedOnceLateInTheFrame) {
    std::vector<Platform::Vector2> values;
    scroll->OnValueChanged.Add([&values](Platform::Vector2 value) { values.push_back(value); });
    // Lets any report about the moves made during setup go out first, so that it can be dropped
    // and the list holds only what follows.
    RunFrames(1);
    values.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(values.empty());
    // The second frame checks that a move already reported is not reported again.
    RunFrames(2);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0].y, 0.5f, 1e-5);
}

TEST_F(VerticalScrollRectTest, TheWheelMovesByTheSensitivityAndADisabledViewTakesNothing) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetScrollSensitivity(20);
    PointerEventData wheel;
    wheel.scrollDelta = {0, 1};
    scroll->OnScroll(wheel);
    // The middle is at -400, and one wheel step at a sensitivity of 20 lowers the content to -420.
    EXPECT_NEAR(ContentBottom(), -420, 1e-3) << "wheel up shows what lies above";
    scroll->SetEnabled(false);
    scroll->OnScroll(wheel);
    // The drag is tried on the disabled view too; like the wheel, it must leave the content at
    // -420.
    PointerEventData press = AtY(150), move = AtY(50);
    scroll->OnBeginDrag(press);
    scroll->OnDrag(move);
    EXPECT_NEAR(ContentBottom(), -420, 1e-3);
}

}  // namespace
