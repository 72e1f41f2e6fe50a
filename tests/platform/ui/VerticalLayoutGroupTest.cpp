/*
 * Checks where a vertical layout group places its children and how tall it asks to be. Each test
 * builds a column of 600 by 1000 on a canvas with two active boxes and an inactive one between
 * them. The first test reads the placed rectangles, and the second adds a fitter that turns the
 * group's preferred height into the column's real height. Inactive children must count for neither
 * height nor spacing until they are switched on.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/PlatformTest.h"

namespace UiTests {
namespace {

using Platform::Rect;
using Platform::UI::ContentSizeFitter;
using Platform::UI::VerticalLayoutGroup;

class VerticalLayoutGroupTest : public Testing::PlatformTest {};

// The box's rectangle within the canvas, which is its screen rectangle.
Rect OnScreen(Platform::GameObject* box) {
    // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size.
    const auto corners = RectOf(box)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

TEST_F(VerticalLayoutGroupTest, ActiveChildrenStandOneBelowTheOtherFromTheTopWithTheSpacingBetween) {
    Platform::UI::Canvas* canvas = MakeCanvas("Canvas");
    Platform::GameObject* column = MakeBox("Column", canvas->GetGameObject(), {100, 200, 600, 1000});
    Platform::GameObject* first = MakeBox("First", column, {0, 0, 400, 100});
    Platform::GameObject* hidden = MakeBox("Hidden", column, {0, 0, 400, 500});
    Platform::GameObject* second = MakeBox("Second", column, {0, 0, 200, 50});
    hidden->SetActive(false);
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    // The third padding value is the top one, and the second test shows the fourth to be the
    // bottom.
    layout->SetPadding({0, 0, 20, 0});
    layout->SetSpacing(30);
    RunFrames(1);

    // The column's top is at 200 + 1000 = 1200, so the box's lower edge is 1200 - 20 - 100 = 1080.
    // Across, 100 + (600 - 400) / 2 = 200.
    EXPECT_EQ(OnScreen(first), (Rect{200, 1080, 400, 100})) << "20 below the top, centred across";
    // 1080 - 30 - 50 = 1000, and 100 + (600 - 200) / 2 = 300.
    EXPECT_EQ(OnScreen(second), (Rect{300, 1000, 200, 50})) << "30 below the first; the inactive one takes no room";

    // No frame runs before the next check, so new spacing has to show by the time the corners are
    // read: 1080 - 0 - 50 = 1030.
    layout->SetSpacing(0);
    EXPECT_EQ(OnScreen(second), (Rect{300, 1030, 200, 50}));
}

TEST_F(VerticalLayoutGroupTest, AFitterGivesTheColumnTheHeightItsActiveChildrenTake) {
    Platform::UI::Canvas* canvas = MakeCanvas("Canvas");
    Platform::GameObject* column = MakeBox("Column", canvas->GetGameObject(), {100, 200, 600, 1000});
    MakeBox("First", column, {0, 0, 400, 100});
    Platform::GameObject* hidden = MakeBox("Hidden", column, {0, 0, 400, 500});
    MakeBox("Second", column, {0, 0, 200, 50});
    hidden->SetActive(false);
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 20, 10});
    layout->SetSpacing(30);
    // Top padding, first box, one gap, second box, bottom padding: 210. Two active children have a
    // single gap between them.
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20 + 100 + 30 + 50 + 10);
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), -1) << "no width of its own";

    auto* fitter = column->AddComponent<ContentSizeFitter>();
    EXPECT_FLOAT_EQ(RectOf(column)->GetRect().height, 1000) << "unconstrained: left alone";
    // The column shrinks from 1000 to 210 without a frame in between.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(RectOf(column)->GetRect().Size(), (Platform::Vector2{600, 210})) << "the width kept";

    // The box brings its own height of 500 and a second gap of 30, which makes 740.
    hidden->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(RectOf(column)->GetRect().height, 210 + 30 + 500) << "follows its children every frame";
}

}  // namespace
}  // namespace UiTests
