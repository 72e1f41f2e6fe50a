/*
 * Checks an animator that plays a sprite sheet by moving the UV rectangle of a RawImage from cell
 * to cell. MakeAnimator sets up the sheet, RunFrames or Shown lets time pass, and the tests read
 * back the current frame, the time left over and the rectangle. UV y grows upwards, so the top row
 * of the sheet has the highest y.
 */
#include "kivo/core/tools/components/RawImageSpriteAnimator.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Tools::RawImageSpriteAnimator;
using Platform::GameObject;
using Platform::UI::RawImage;

class RawImageSpriteAnimatorTest : public Testing::LoggingTest {
protected:
    // A sheet of columns × rows with cells cells at 10 frames a second, started.
    RawImageSpriteAnimator* MakeAnimator(int columns = 4, int rows = 4, int cells = 64) {
        GameObject* object = GameObject::CreateUI("Sheet");
        // The object stays inactive until the image is attached and the layout is set, so the
        // animator starts with its final columns, rows and cell count.
        object->SetActive(false);
        object->AddComponent<RawImage>();
        auto* animator = object->AddComponent<RawImageSpriteAnimator>();
        animator->SetColumns(columns);
        animator->SetRows(rows);
        animator->SetCellCount(cells);
        object->SetActive(true);
        return animator;
    }

    // The frames shown after each of count frames of a tenth of a second.
    std::vector<int> Shown(RawImageSpriteAnimator* animator, int count) {
        // The frame shown at the start is not in the list; the first entry is the one after the
        // first tenth of a second.
        std::vector<int> frames;
        for (int i = 0; i < count; ++i) {
            RunFrames(1, 0.1);
            frames.push_back(animator->CurrentFrame());
        }
        return frames;
    }
};

TEST_F(RawImageSpriteAnimatorTest, EachFrameShowsItsCellLeftToRightTopToBottom) {
    RawImageSpriteAnimator* animator = MakeAnimator();
    RawImage* image = animator->RawImage();
    ASSERT_NE(image, nullptr);
    // A cell is 1/4 wide and high, and the top row starts at y = 1 - 0.25 = 0.75.
    EXPECT_EQ(image->UvRect(), (Platform::Rect{0, 0.75f, 0.25f, 0.25f})) << "frame 0 at the start";
    // Cell 6 of four columns is column 2 of row 1: x = 2 × 0.25 = 0.5 and y = 1 - 2 × 0.25 = 0.5.
    animator->SetUV(6);
    EXPECT_EQ(image->UvRect(), (Platform::Rect{0.5f, 0.5f, 0.25f, 0.25f}));
}

TEST_F(RawImageSpriteAnimatorTest, TimeIsSpentInWholeFramesAndTheRestIsKept) {
    RawImageSpriteAnimator* animator = MakeAnimator();
    // At 0.1 seconds a cell, 0.35 seconds hold three whole cells, and 0.05 stays in the timer for
    // the next frame.
    RunFrames(1, 0.35);
    EXPECT_EQ(animator->CurrentFrame(), 3);
    EXPECT_NEAR(animator->Timer(), 0.05f, 1e-5f);
}

TEST_F(RawImageSpriteAnimatorTest, TheSheetRunsBackAndForthShowingTheLastCellTwiceAtTheTurn) {
    RawImageSpriteAnimator* animator = MakeAnimator(2, 2, 4);
    // Only the upper turn repeats its cell: 3 comes twice, while 0 is shown once before the sheet
    // runs forward again.
    EXPECT_EQ(Shown(animator, 9), (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 1, 2}));
}

TEST_F(RawImageSpriteAnimatorTest, ALongFrameStaysOnTheSheetBothWays) {
    struct Case {
        const char* name;
        int framesBefore;  // of a tenth of a second
        double longFrame;
        int expected;
    };
    // From 0 forward, seven cells: 7 folds to 4 - 1 - 3 = 0; going back from 1, six cells: -5 folds to 1.
    for (const Case& c : std::vector<Case>{{"forward", 0, 0.75, 0}, {"backward", 6, 0.65, 1}}) {
        // The six short frames of the backward case show 1, 2, 3, 3, 2, 1 and leave the sheet at
        // cell 1 on its way down. Both long frames end midway between two steps, so rounding
        // cannot change the seven and six whole cells they hold.
        RawImageSpriteAnimator* animator = MakeAnimator(2, 2, 4);
        RunFrames(c.framesBefore, 0.1);
        RunFrames(1, c.longFrame);
        EXPECT_EQ(animator->CurrentFrame(), c.expected) << c.name;
        // A cell past the end would lie below the sheet: an unfolded 7 is in row 3 of a sheet with
        // two rows, which gives y = 1 - 4 × 0.5 = -1.
        EXPECT_GE(animator->RawImage()->UvRect().y, 0) << c.name;
    }
}

TEST_F(RawImageSpriteAnimatorTest, TheSizeIsOneCellOfTheTextureAndPreviewTakesANewLayout) {
    RawImageSpriteAnimator* animator = MakeAnimator();
    // The height does not divide evenly: 256 / 4 = 64, but 130 / 4 = 32.5, and the expected 32
    // shows that the fraction is dropped.
    Platform::Texture2D texture(256, 130);
    animator->RawImage()->SetTexture(&texture);
    animator->SetSize();
    EXPECT_EQ(animator->RawImage()->GetRectTransform()->SizeDelta(), (Platform::Vector2{64, 32}));
    animator->SetColumns(2);
    animator->Preview();
    EXPECT_EQ(animator->RawImage()->UvRect().width, 0.5f);
}

TEST_F(RawImageSpriteAnimatorTest, ValidationFillsTheImageFromItsOwnObject) {
    GameObject* object = GameObject::CreateUI("Sheet");
    object->SetActive(false);
    auto* animator = object->AddComponent<RawImageSpriteAnimator>();
    EXPECT_EQ(animator->RawImage(), nullptr);
    // The image is added after the animator, whose reference is still null, so it is OnValidate
    // that fills it in.
    RawImage* image = object->AddComponent<RawImage>();
    Testing::ConsoleCapture console;
    animator->OnValidate();
    EXPECT_EQ(animator->RawImage(), image);
    EXPECT_EQ(console.Matching("Found RawImage for Sheet in search target: Self").size(), 1u);
}

TEST_F(RawImageSpriteAnimatorTest, ASheetWithoutColumnsOrCellsIsRefused) {
    RawImageSpriteAnimator* animator = MakeAnimator();
    animator->SetColumns(0);
    EXPECT_THROW(animator->SetUV(1), Platform::InvalidOperationException);
    EXPECT_THROW(animator->SetSize(), Platform::InvalidOperationException);
    // The columns are made valid again, which leaves the cell count as the one bad setting when
    // the next frame runs.
    animator->SetColumns(4);
    animator->SetCellCount(0);
    RunFrames(1, 0.1);  // the frame's error is reported by the engine, not a crash
    EXPECT_EQ(animator->CurrentFrame(), 0);
}

}  // namespace
