/*
 * Runs immediate-mode controls inside probe behaviours and checks both their return values and the
 * drawing commands left by the frame. A test makes a GuiProbe with a callback that draws, injects
 * a tap, mouse or finger, runs frames so that the callback sees the events, and then reads
 * GuiCommands. Callbacks that capture local variables do so by reference, so a probe must not run
 * once these are gone. Of two probes, the one made first gets an event first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/imgui/GuiSkin.h"
#include "platform/scene/SceneManager.h"
#include "platform/imgui/GuiStyle.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/input/InputInjection.h"
#include "support/ConsoleCapture.h"
#include "support/GuiProbe.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Rect;
using Platform::Imgui::Gui;
using Platform::Imgui::GuiCommandKind;
using Platform::Imgui::GuiStyle;
using Platform::Imgui::GuiSystem;
using Testing::GuiCommands;
using Testing::GuiProbe;
using Testing::TapGuiRect;

constexpr Rect ButtonRect{100, 100, 300, 120};
constexpr Rect FieldRect{100, 400, 600, 90};

class GuiControlsTest : public Testing::PlatformTest {
protected:
    // A tap, and the frames that play it out.
    void Tap(const Rect& rect) {
        TapGuiRect(rect);
        RunFrames(3);
    }
};

TEST_F(GuiControlsTest, ATapOnAnEnabledButtonClicksItOnceAndOnlyThere) {
    struct Case {
        const char* name;
        Rect tapped;
        bool enabled;
        int clicks;
    };
    const Case cases[] = {
        {"inside", ButtonRect, true, 1},
        {"outside", {500, 500, 10, 10}, true, 0},
        {"disabled", ButtonRect, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        GuiProbe* probe = GuiProbe::Make([&] {
            Gui::SetEnabled(c.enabled);
            if (Gui::Button(ButtonRect, "Go", Gui::Skin().button)) ++clicks;
        });
        RunFrames(1);
        Tap(c.tapped);
        EXPECT_EQ(clicks, c.clicks);
        ASSERT_EQ(GuiCommands().Commands().size(), 1u);
        const auto& drawn = GuiCommands().Commands().front();
        EXPECT_EQ(drawn.kind, GuiCommandKind::Button);
        EXPECT_EQ(drawn.enabled, c.enabled);
        EXPECT_FLOAT_EQ(drawn.backgroundTint.a, c.enabled ? 1.0f : 0.5f);
        // The callback refers to the clicks of this round, and a second button would upset the
        // count of commands, so the probe goes before the next case.
        Platform::DestroyImmediate(probe->GetGameObject());
    }
}

TEST_F(GuiControlsTest, AMouseClickReachesTheButtonToo) {
    int clicks = 0;
    GuiProbe::Make([&] {
        if (Gui::Button(ButtonRect, "Go", Gui::Skin().button)) ++clicks;
    });
    RunFrames(1);
    // The centre of ButtonRect: x is 100 + 300 / 2, and y is 100 + 120 / 2 = 160 from the top,
    // subtracted from the height because input counts upwards from the bottom.
    Platform::InputInjection::MoveMouse({250, static_cast<float>(Platform::Screen::Height()) - 160});
    Platform::InputInjection::PressMouseButton(0);
    RunFrames(1);
    // The press alone does not count; the click comes with the release.
    EXPECT_EQ(clicks, 0);
    Platform::InputInjection::ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GuiControlsTest, APressThatLeavesTheButtonBeforeItsReleaseIsNoClick) {
    int clicks = 0;
    GuiProbe::Make([&] {
        if (Gui::Button(ButtonRect, "Go", Gui::Skin().button)) ++clicks;
    });
    RunFrames(1);
    const float height = static_cast<float>(Platform::Screen::Height());
    Platform::InputInjection::PressFinger(1, {250, height - 160});
    RunFrames(1);
    EXPECT_TRUE(GuiCommands().Commands().front().active);
    // Far outside the button, so the release no longer belongs to it although the press did.
    Platform::InputInjection::MoveFinger(1, {800, height - 900});
    RunFrames(1);
    Platform::InputInjection::ReleaseFinger(1);
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiControlsTest, AnEventUsedByOneBehaviourReachesNoLaterOne) {
    int first = 0, second = 0;
    GuiProbe::Make([&] {
        if (Gui::Button(ButtonRect, "first", Gui::Skin().button)) ++first;
    });
    GuiProbe::Make([&] {
        if (Gui::Button(ButtonRect, "second", Gui::Skin().button)) ++second;
    });
    RunFrames(1);
    Tap(ButtonRect);
    EXPECT_EQ(first, 1);
    // Both buttons cover the same place; the first one uses the event up, so the second stays at
    // 0.
    EXPECT_EQ(second, 0);
}

TEST_F(GuiControlsTest, TypedTextGoesToTheFocusedFieldAndEndsItsEdit) {
    std::string text = "0";
    int changes = 0;
    GuiProbe::Make([&] {
        if (Gui::TextField(FieldRect, text, Gui::Skin().textField)) ++changes;
    });
    RunFrames(1);
    GuiSystem& system = GuiSystem::Current();
    // Without a focused field the text is turned away, and it must not turn up later either.
    EXPECT_FALSE(system.TypeIntoFocusedField("7"));
    RunFrames(1);
    EXPECT_EQ(text, "0");

    Tap(FieldRect);
    ASSERT_TRUE(system.HasFocusedField());
    EXPECT_TRUE(GuiCommands().Commands().front().focused);
    // The text is only handed over here; the field takes it in the next frame, where it replaces
    // the old 0 and is not added to it, and TextField returns true once.
    EXPECT_TRUE(system.TypeIntoFocusedField("42"));
    RunFrames(1);
    EXPECT_EQ(text, "42");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(system.HasFocusedField());
    EXPECT_EQ(Testing::GuiText(GuiCommands().Commands().front()), "42");
    RunFrames(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(GuiControlsTest, APressElsewhereOrAFieldThatIsGoneDropsTheFocus) {
    std::string text;
    bool shown = true;
    GuiProbe::Make([&] {
        if (shown) Gui::TextField(FieldRect, text, Gui::Skin().textField);
    });
    RunFrames(1);
    Tap(FieldRect);
    ASSERT_TRUE(GuiSystem::Current().HasFocusedField());
    Tap({900, 1500, 10, 10});
    EXPECT_FALSE(GuiSystem::Current().HasFocusedField());

    Tap(FieldRect);
    ASSERT_TRUE(GuiSystem::Current().HasFocusedField());
    // The field is not drawn any more, which alone has to end the focus; no press is involved.
    shown = false;
    RunFrames(1);
    EXPECT_FALSE(GuiSystem::Current().HasFocusedField());
    EXPECT_FALSE(GuiSystem::Current().TypeIntoFocusedField("lost"));
}

TEST_F(GuiControlsTest, AFailingBehaviourIsLoggedAndTheOthersStillDraw) {
    Testing::ConsoleCapture console;
    GuiProbe::Make([] { throw std::runtime_error("broken window"); });
    GuiProbe::Make([] { Gui::Label(ButtonRect, "fine", Gui::Skin().label); });
    RunFrames(1);
    EXPECT_FALSE(console.Matching("broken window").empty());
    // The failing probe was made first, so this one command shows that its exception did not end
    // the round for the others.
    ASSERT_EQ(GuiCommands().Commands().size(), 1u);
    EXPECT_EQ(Testing::GuiText(GuiCommands().Commands().front()), "fine");
}

TEST_F(GuiControlsTest, ColoursOfTheStateReachTheDrawings) {
    GuiStyle style;
    style.normal.textColor = {1, 0.5f, 1, 1};
    GuiProbe::Make([&] {
        // The tint multiplies both colours, the other two one each. Background: alpha 1 * 0.5.
        // Text: red 1 * 0.5 from the content colour, green 0.5 from the style, alpha 0.5 from the
        // tint.
        Gui::SetTint({1, 1, 1, 0.5f});
        Gui::SetBackgroundColor({0, 1, 0, 1});
        Gui::SetContentColor({0.5f, 1, 1, 1});
        Gui::Box(ButtonRect, "tinted", style);
    });
    RunFrames(1);
    ASSERT_EQ(GuiCommands().Commands().size(), 1u);
    const auto& box = GuiCommands().Commands().front();
    EXPECT_EQ(box.backgroundTint, (Platform::Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(box.textColor, (Platform::Color{0.5f, 0.5f, 1, 0.5f}));
}

}  // namespace
