#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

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
    const Case cases[] = {
        {1000, 0, 0, 0},
        {1000, 1, -600, 1},
        {1000, 0.5f, -300, 0.5f},
        {1000, 1.25f, -750, 1.25f},  // setting overshoots on purpose
        {300, 0.7f, 0, 0},           // content that fits stays on the left edge and reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width * 10 + c.position);
        content->SetSizeDelta({c.width, 200});
        content->SetAnchoredPosition({37, 0});
        scroll->SetHorizontalNormalizedPosition(c.position);
        EXPECT_NEAR(ContentLeft(), c.expectedLeft, 1e-3);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.readBack, 1e-5);
    }
}

TEST_F(ScrollRectTest, ThePositionFollowsAContentPivotAndAScaledViewport) {
    content->SetPivot({0.5f, 0});
    content->SetAnchoredPosition({500, 0});
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-5);
    scroll->GetTransform()->SetLocalScale({2, 2, 1});
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->AnchoredPosition().x, -100, 1e-3);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-5);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFingerClampedToTheEdges) {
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
    move = At(200);
    scroll->OnDrag(move);
    EXPECT_NEAR(ContentLeft(), 0, 1e-3) << "no drag after its end";
}

TEST_F(ScrollRectTest, APointerDraggingAnObjectInTheContentScrollsIt) {
    auto* events = Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    Platform::GameObject* card = UiTests::MakeBox("Card", content->GetGameObject(), {0, 0, 200, 200});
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
    Platform::DestroyImmediate(content->GetGameObject());
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

}  // namespace
