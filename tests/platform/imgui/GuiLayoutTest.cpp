/*
 * Runs GUI scripts through whole frames and checks where the layout put their controls. A test
 * hands GuiProbe a lambda of layout calls, runs a frame, then finds a drawn control again by its
 * text and compares its rectangle. The lambda runs in a layout pass and again in later passes of
 * the frame, which have to make the same calls. It captures locals by reference, so a test can
 * change a variable between two frames and the next frame sees it. Wrong call sequences are
 * observed through the captured console or as exceptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiEvent.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/imgui/GuiStyle.h"
#include "platform/object/Exceptions.h"
#include "support/ConsoleCapture.h"
#include "support/GuiProbe.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Rect;
using Platform::Imgui::GuiLayout;
using Platform::Imgui::GuiStyle;
using Testing::GuiCommandsWithText;
using Testing::GuiProbe;

class GuiLayoutTest : public Testing::PlatformTest {
protected:
    // A size of 0 leaves that direction to the layout: Fixed(0, 50) becomes 570 wide inside a
    // padded group of that inner width.
    static GuiStyle Fixed(float width, float height) {
        GuiStyle style;
        style.fixedWidth = width;
        style.fixedHeight = height;
        return style;
    }

    // The text is the lookup key, so it must be unique in the frame. When nothing matches, the
    // test fails but goes on with an empty Rect, because front() of an empty list is undefined.
    static Rect RectOf(std::string_view text) {
        const auto found = GuiCommandsWithText(text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? Rect{} : found.front().rect;
    }
};

TEST_F(GuiLayoutTest, VerticalGroupStacksInsideItsPaddingAndFlexibleSpacePushesTheRestDown) {
    GuiStyle padded;
    padded.padding = {10, 20, 30, 40};
    const GuiStyle button = Fixed(0, 50), narrow = Fixed(100, 50);
    GuiProbe::Make([&] {
        GuiLayout::BeginArea({100, 200, 600, 800});
        GuiLayout::BeginVertical(padded);
        GuiLayout::Button("first", button);
        GuiLayout::Space(15);
        GuiLayout::Button("narrow", narrow);
        GuiLayout::FlexibleSpace();
        GuiLayout::Button("last", button);
        GuiLayout::EndVertical();
        GuiLayout::EndArea();
    });
    RunFrames(1);
    // Padding reads left, right, top, bottom: x = 100 + 10, y = 200 + 30, width = 600 - 10 - 20 =
    // 570. "narrow" follows at 230 + 50 + 15 = 295.
    EXPECT_EQ(RectOf("first"), (Rect{110, 230, 570, 50}));
    EXPECT_EQ(RectOf("narrow"), (Rect{110, 295, 100, 50}));
    // The area's bottom, less the group's bottom padding.
    EXPECT_EQ(RectOf("last"), (Rect{110, 910, 570, 50}));
}

TEST_F(GuiLayoutTest, GetRectTakesRoomAcrossAVerticalGroupOnlyOutsideTheLayoutPass) {
    const GuiStyle button = Fixed(0, 50);
    Rect taken{-1, -1, -1, -1};
    bool givenInLayout = false;
    GuiProbe::Make([&] {
        GuiLayout::BeginArea({100, 200, 600, 800});
        GuiLayout::BeginVertical();
        GuiLayout::Button("above", button);
        Rect rect;
        // The call is made in the layout pass too, where it only reserves the 64 units and returns
        // false. "below" at 200 + 50 + 64 = 314 shows that the room was kept.
        const bool given = GuiLayout::GetRect(GuiLayout::Height(64), rect);
        if (given) taken = rect;
        if (given && Platform::Imgui::GuiEvent::Current().Type() == Platform::Imgui::EventType::Layout) givenInLayout = true;
        GuiLayout::Button("below", button);
        GuiLayout::EndVertical();
        GuiLayout::EndArea();
    });
    RunFrames(1);
    EXPECT_EQ(taken, (Rect{100, 250, 600, 64}));
    EXPECT_EQ(RectOf("below"), (Rect{100, 314, 600, 50}));
    EXPECT_FALSE(givenInLayout);
}

TEST_F(GuiLayoutTest, HorizontalRowKeepsWidthsAndSharesTheRestAmongFlexibleSpaces) {
    const GuiStyle button = Fixed(0, 70);
    GuiProbe::Make([&] {
        GuiLayout::BeginArea({0, 0, 1000, 500});
        GuiLayout::BeginHorizontal();
        // The fixed widths use 400 of 1000, so each flexible space gets 300: "mid" starts at 100 +
        // 300 = 400 and ">" at 400 + 200 + 300 = 900.
        GuiLayout::Button("<", button, GuiLayout::Width(100));
        GuiLayout::FlexibleSpace();
        GuiLayout::Button("mid", button, GuiLayout::Width(200));
        GuiLayout::FlexibleSpace();
        GuiLayout::Button(">", button, GuiLayout::Width(100));
        GuiLayout::EndHorizontal();
        GuiLayout::Label("below", Fixed(0, 30));
        GuiLayout::EndArea();
    });
    RunFrames(1);
    EXPECT_EQ(RectOf("<"), (Rect{0, 0, 100, 70}));
    EXPECT_EQ(RectOf("mid"), (Rect{400, 0, 200, 70}));
    EXPECT_EQ(RectOf(">"), (Rect{900, 0, 100, 70}));
    EXPECT_EQ(RectOf("below"), (Rect{0, 70, 1000, 30}));
}

TEST_F(GuiLayoutTest, WrappedTextGrowsDownwardsInANarrowColumn) {
    GuiStyle wrapped;
    wrapped.fontSize = 30;
    wrapped.wordWrap = true;
    const std::string text = "a line of words long enough to need several lines in a narrow column";
    float width = 900;
    GuiProbe::Make([&] {
        GuiLayout::BeginArea({0, 0, width, 1500});
        GuiLayout::Label(text, wrapped);
        GuiLayout::EndArea();
    });
    RunFrames(1);
    const float wide = RectOf(text).height;
    width = 200;
    RunFrames(1);
    // Line heights depend on the font, so only a ratio is checked. The column is 4.5 times
    // narrower, and the factor 3 leaves room for uneven line breaks.
    EXPECT_GT(RectOf(text).height, wide * 3);
    EXPECT_EQ(RectOf(text).width, 200);
}

TEST_F(GuiLayoutTest, CallsThatDifferFromTheLayoutPassAreLoggedAndTheNextFrameLaysOutAnew) {
    Testing::ConsoleCapture console;
    bool extra = false;
    GuiProbe::Make([&] {
        const bool layout = Platform::Imgui::GuiEvent::Current().Type() == Platform::Imgui::EventType::Layout;
        // Skipping the button in the layout pass only makes the later passes ask for a control
        // that has no place in the layout.
        if (extra && !layout) GuiLayout::Button("extra", GuiStyle());
        GuiLayout::Label("kept", Fixed(0, 20));
    });
    RunFrames(1);
    extra = true;
    RunFrames(1);
    EXPECT_FALSE(console.Matching("differ from those of its layout pass").empty());
    extra = false;
    // Drops the messages of the bad frame, so that the check below sees only those of the
    // recovered one.
    console.Clear();
    RunFrames(1);
    EXPECT_TRUE(console.ErrorTexts().empty());
    EXPECT_EQ(GuiCommandsWithText("kept").size(), 1u);
}

TEST_F(GuiLayoutTest, UnbalancedGroupsAreErrorsNotCrashes) {
    Testing::ConsoleCapture console;
    bool endTwice = false;
    GuiProbe::Make([&] {
        // The first frame leaves this group open, the second ends it once too often. The two
        // messages differ, so the console needs no clearing in between.
        GuiLayout::BeginVertical();
        GuiLayout::Label("inside", Fixed(0, 20));
        if (endTwice) {
            GuiLayout::EndVertical();
            GuiLayout::EndVertical();
        }
    });
    RunFrames(1);
    EXPECT_FALSE(console.Matching("begun and not ended").empty());
    EXPECT_EQ(GuiCommandsWithText("inside").size(), 1u);
    endTwice = true;
    RunFrames(1);
    EXPECT_FALSE(console.Matching("ended that was not begun").empty());
}

TEST_F(GuiLayoutTest, LayoutOutsideAPassThrows) {
    // Called straight from the test body, where no GUI pass is running.
    EXPECT_THROW(GuiLayout::Label("x", GuiStyle()), Platform::InvalidOperationException);
    EXPECT_THROW(Platform::Imgui::Gui::SetEnabled(false), Platform::InvalidOperationException);
}

}  // namespace
