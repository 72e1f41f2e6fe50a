// Native alerts: the packs of the open alerts, the Android dialogs they become on the device (its
// UI thread, its record "android/alerts.jsonl"), the link alert, the e-mail form and the
// placeholder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/app/Application.h"
#include "platform/render/Texture2D.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/NativePopup.h"
#include "sdk/core/tools/NativePopupAndroid.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Platform::AndroidDialogs;
using Platform::AndroidUiThread;
using Velmo::Ostrel::Tools::MessageState;
using Velmo::Ostrel::Tools::NativeButton;
using Velmo::Ostrel::Tools::NativeFormButton;
using Velmo::Ostrel::Tools::NativePopup;
using Velmo::Ostrel::Tools::NativePopupAndroid;
using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Internal::BaseNativePopup;
using Velmo::Ostrel::Tools::Internal::Listener;

// What the buttons' actions ran, in order, and whether each ran on the device's UI thread.
class Ran {
public:
    // The name serves twice, as the action's own name and as the text recorded when it runs. The
    // callback keeps a pointer to this object, so the object has to outlive every alert that can
    // still run it.
    Action Note(std::string name) {
        return Action(name, [this, name] { Add(name); });
    }
    // The text is recorded in quotes, so leftover spaces around it would show up in a comparison.
    Listener<std::string> NoteText(std::string name) {
        return Listener<std::string>(name, [this, name](const std::string& text) { Add(name + " '" + text + "'"); });
    }
    std::vector<std::string> Names() const {
        std::lock_guard lock(_mutex);
        return _names;
    }
    // Also true when nothing has run yet, so it proves something only beside a check of the names.
    bool AllOnUiThread() const {
        std::lock_guard lock(_mutex);
        return _onUiThread;
    }

private:
    // Actions run on the UI thread while the test reads from its own, so both the list and the
    // flag change under the lock. One run on another thread turns the flag false for good.
    void Add(std::string name) {
        std::lock_guard lock(_mutex);
        _names.push_back(std::move(name));
        _onUiThread = _onUiThread && AndroidUiThread::IsCurrent();
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _names;
    bool _onUiThread = true;
};

TEST(ActionPackTest, EachOutcomeRunsItsCallbackAndNoneRunsForAnythingElse) {
    struct Case {
        MessageState state;
        std::vector<std::string> ran;
    };
    // The pack below takes its callbacks in the order accepted, remind, declined. The third is an
    // empty action, so the declined case also checks that invoking an empty one is harmless. The
    // value -2 matches no outcome and must not fall through to any callback.
    const Case cases[] = {
        {MessageState::Accepted, {"first"}},
        {MessageState::Remind, {"second"}},
        {MessageState::Declined, {}},  // its callback is empty
        {static_cast<MessageState>(-2), {}},
    };
    for (const Case& c : cases) {
        Ran ran;
        BaseNativePopup::ActionPack<>(ran.Note("first"), ran.Note("second"), Action()).Invoke(c.state);
        EXPECT_EQ(ran.Names(), c.ran) << static_cast<int>(c.state);
    }
}

class NativePopupTest : public SdkTest {
protected:
    // Several tests compare logged lines, so the log rate is set to Info before any alert is
    // opened.
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    }
    // The device settled: the UI thread has built what it was handed, and the frames have drawn it.
    void Settle() {
        // The wait comes first, because a frame run before the UI thread has finished could miss a
        // dialog still being built. A failed assertion leaves just this helper, and the calling
        // test goes on.
        ASSERT_TRUE(AndroidUiThread::WaitIdle());
        RunFrames(1);
    }
    // Works for an enabled button alone, since any result but Pressed fails the assertion. A test
    // that expects a refused press calls AndroidDialogs::Press itself. Settling afterwards gives
    // the button's action time to run before the test looks at what was noted.
    void Press(const std::string& label) {
        ASSERT_EQ(AndroidDialogs::Press(label), AndroidDialogs::PressResult::Pressed) << label;
        Settle();
    }
    // Reads one JSON object per line in the order written. If the file does not exist the loop
    // never runs and the result is empty, so callers taking the last line need an alert to have
    // been recorded first.
    static std::vector<json> Alerts() {
        std::vector<json> lines;
        std::ifstream in(AndroidDialogs::AlertsFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    Ran ran;
};

TEST_F(NativePopupTest, EachButtonOfAnAlertRunsItsOwnActionOnTheUiThread) {
    struct Case {
        int buttons;
        const char* pressed;
        std::vector<std::string> ran;
    };
    // Each button of the one- and two-button alerts is pressed, and for three buttons the middle
    // and the last, where a mix-up of the outcomes would show.
    const Case cases[] = {
        {1, "OK", {"ok"}},
        {2, "Yes", {"yes"}},
        {2, "No", {"no"}},
        {3, "Later", {"later"}},
        {3, "No", {"no"}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case keeps earlier presses out of the comparison. The alert's
        // actions point into it, so the button is pressed and the device settled before the loop
        // body ends.
        Ran caseRan;
        if (c.buttons == 1)
            NativePopup::Prompt("T", "D", NativeButton("OK", caseRan.Note("ok")));
        else if (c.buttons == 2)
            NativePopup::Prompt("T", "D", NativeButton("Yes", caseRan.Note("yes")), NativeButton("No", caseRan.Note("no")));
        else
            NativePopup::Prompt("T", "D", NativeButton("Yes", caseRan.Note("yes")),
                                NativeButton("Later", caseRan.Note("later")), NativeButton("No", caseRan.Note("no")));
        Settle();
        Press(c.pressed);
        EXPECT_EQ(caseRan.Names(), c.ran) << c.buttons << " " << c.pressed;
        EXPECT_TRUE(caseRan.AllOnUiThread());
    }
    // The three buttons as Android lays them out.
    const std::vector<json> lines = Alerts();
    // The record gets more than one line per alert: with one each, the five cases would put a
    // two-button alert at this index. The offset therefore depends on how many lines a pressed
    // alert leaves.
    const json& three = lines.at(lines.size() - 3);
    // The numbers do not follow the order on screen: the middle button is -3 and the last is -2.
    EXPECT_EQ(three["buttons"], json::parse(R"([{"which": -1, "label": "Yes"}, {"which": -3, "label": "Later"},
                                               {"which": -2, "label": "No"}])"));
}

TEST_F(NativePopupTest, ANewerAlertTakesThePendingSlotAndAPressWithoutOneRunsNothing) {
    // Both prompts are issued before the device settles. There is one slot for a pending pack, so
    // the second replaces the first although both dialogs are shown.
    NativePopup::Prompt("T", "first", NativeButton("A", ran.Note("first")));
    NativePopup::Prompt("T", "second", NativeButton("B", ran.Note("second")));
    Settle();
    ASSERT_EQ(AndroidDialogs::Shown().size(), 2u);
    // This press uses up the pack in the slot, so the press on the older dialog after it finds
    // nothing to run.
    Press("B");
    Press("A");  // the older dialog, whose pack was taken over and then used
    EXPECT_EQ(ran.Names(), std::vector<std::string>{"second"});
    // A dialog closed by the back key leaves its pack for the next press.
    NativePopup::Prompt("T", "third", NativeButton("C", ran.Note("third")));
    Settle();
    ASSERT_TRUE(AndroidDialogs::Back());
    Settle();
    // Reports a press directly, without a dialog, using the number the record above gives the
    // first button. The third alert's pack is still in the slot because the back key did not
    // consume it, so its action runs now.
    NativePopupAndroid::OnPopupClosed(-1);
    EXPECT_EQ(ran.Names(), (std::vector<std::string>{"second", "third"}));
}

TEST_F(NativePopupTest, ALinkAlertEscapesTheLabelAndTheAddressInItsAnchor) {
    struct Case {
        const char* description;
        const char* label;
        const char* url;
        const char* linked;
    };
    // Every occurrence of the label is linked, not just the first. The label is looked for as
    // plain text and escaped when written into the anchor: <x> is found as it stands and comes out
    // as &lt;x&gt;. The rest of the description keeps its own markup, as <b>x</b> does. A label
    // that does not occur, or an empty one, leaves the description unchanged.
    const Case cases[] = {
        {"Read the policy. The policy!", "policy", "https://p.test/a?b=1&c=2",
         "Read the <a href=\"https://p.test/a?b=1&amp;c=2\">policy</a>. The <a href=\"https://p.test/a?b=1&amp;c=2\">policy</a>!"},
        {"Accept <b>x</b>", "x\" onclick=\"y", "u", "Accept <b>x</b>"},
        {"a <x> b", "<x>", "\"><script>", "a <a href=\"&quot;&gt;&lt;script&gt;\">&lt;x&gt;</a> b"},
        {"no label here", "policy", "u", "no label here"},
        {"an empty label", "", "u", "an empty label"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NativePopupAndroid::LinkedDescription(c.description, c.label, c.url), c.linked) << c.description;

    NativePopup::Prompt("Privacy", "See our <b>policy</b>", "policy", "https://p.test/?a=1&b=2",
                        NativeButton("Continue", ran.Note("continue")));
    Settle();
    // Read before any press, so the last line is the one for the alert just opened.
    const json shown = Alerts().back();
    EXPECT_EQ(shown["message"], "See our policy");
    // The address is back to a bare & here: the escaping in the anchor is undone when the message
    // is read as HTML, so the player is sent to the address as it was given.
    EXPECT_EQ(shown["links"], json::parse(R"([{"label": "policy", "href": "https://p.test/?a=1&b=2"}])"));
    Press("Continue");
    EXPECT_EQ(ran.Names(), std::vector<std::string>{"continue"});
}

TEST_F(NativePopupTest, TheFormsOkIsEnabledExactlyWhileItsTrimmedTextReadsAsAnAddress) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Something must stand before the @ and a dot must come after it, but nothing need follow that
    // dot, so a@b. passes. A dot before the @ does not count, as a.b@c shows. A digit may open the
    // part before the @, while a 1 right after it is refused.
    const Case cases[] = {
        {"a@b.c", true}, {"a@b.", true},   {"  a@b.c  ", true}, {"7x@y.z", true}, {"@b.c", false},
        {"a@1.c", false}, {"a@bc", false}, {"", false},         {"a.b@c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NativePopupAndroid::TextWatcher::IsValid(c.text), c.valid) << c.text;

    NativePopup::PromptForm("Mail", "Your <b>address</b>", "a@b.c", NativeFormButton("OK", ran.NoteText("ok")),
                            NativeFormButton("Cancel", ran.NoteText("cancel")));
    Settle();
    ASSERT_EQ(AndroidDialogs::Shown().size(), 1u);
    const auto form = AndroidDialogs::Shown()[0];
    EXPECT_TRUE(form.hasField);
    EXPECT_EQ(form.inputType, 32);
    EXPECT_FALSE(form.cancelable) << "left only by its buttons";
    EXPECT_EQ(form.fieldText, "a@b.c");
    EXPECT_TRUE(form.buttons[0].enabled) << "the valid pre-filled address leaves OK on";
    // The pre-filled text goes through the same check as typed text, once. The comparison comes
    // before anything is typed, so exactly these two lines are expected.
    EXPECT_EQ(Lines("IAP"), (std::vector<std::string>{"Text changed: a@b.c", "Is valid: True"}));
    // Trimmed, this is @b.c, which has nothing before the @, so OK has to go off again.
    ASSERT_TRUE(AndroidDialogs::Type("  @b.c  "));
    Settle();
    EXPECT_FALSE(AndroidDialogs::Shown()[0].buttons[0].enabled);
    // Called directly because the Press helper would fail on a disabled button.
    EXPECT_EQ(AndroidDialogs::Press("OK"), AndroidDialogs::PressResult::Disabled);
    // The key press itself reports success even though the form stays, so the count of shown
    // dialogs is what tells.
    ASSERT_TRUE(AndroidDialogs::Back());
    Settle();
    EXPECT_EQ(AndroidDialogs::Shown().size(), 1u) << "the back key does not close the form";
    Press("Cancel");
    EXPECT_EQ(ran.Names(), std::vector<std::string>{"cancel '@b.c'"}) << "cancel passes the trimmed text too";
    EXPECT_TRUE(ran.AllOnUiThread());
}

TEST_F(NativePopupTest, AnEmptyFormStartsWithOkOffAndOkPassesTheTrimmedText) {
    NativePopup::PromptForm("Mail", "m", "", NativeFormButton("OK", ran.NoteText("ok")),
                            NativeFormButton("Cancel", ran.NoteText("cancel")));
    Settle();
    // Nothing has been typed yet, so the button must start disabled rather than wait for a first
    // change of the text.
    EXPECT_FALSE(AndroidDialogs::Shown()[0].buttons[0].enabled);
    ASSERT_TRUE(AndroidDialogs::Type(" me@mail.example "));
    Settle();
    Press("OK");
    EXPECT_EQ(ran.Names(), std::vector<std::string>{"ok 'me@mail.example'"});
}

TEST_F(NativePopupTest, ImageAlertsShowNothingAndTheirFileGoes) {
    Platform::Texture2D image(4, 4);
    NativePopup::PromptWithImage("T", "D", image, NativeButton("OK", ran.Note("ok")));
    Settle();
    EXPECT_TRUE(AndroidDialogs::Shown().empty());
    EXPECT_EQ(Lines("NATIVE"), std::vector<std::string>{"ShowWithImage is not implemented in this platform"});
    // The picture's temporary file must not outlive the request even though no dialog came of it.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / NativePopup::TEMP_POPUP_IMAGE_NAME));
    // Called on its own, the save leaves its file in place. It lands on the very path checked
    // above, so that check was looking in the right spot.
    const auto path = NativePopup::SaveImageToTempFile(image);
    EXPECT_EQ(path, DataDir() / NativePopup::TEMP_POPUP_IMAGE_NAME);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST_F(NativePopupTest, AnAlertThatCannotBeBuiltIsLoggedAndItsPackStaysPending) {
    NativePopup::Prompt("T", "D", NativeButton("OK", ran.Note("ok")));
    Settle();
    // A device whose HTML class cannot convert: the second alert's message fails.
    Platform::JavaClassRegistry::Register(std::make_shared<Platform::JavaClass>("android.text.Html"));
    // The new pack takes the slot before the dialog is built. When building fails the slot keeps
    // it, so the OK button of the first dialog, still on screen, runs the second alert's action.
    NativePopup::Prompt("T", "D", NativeButton("OK", ran.Note("second")));
    Settle();
    EXPECT_EQ(AndroidDialogs::Shown().size(), 1u) << "the first shows, the second never does";
    EXPECT_EQ(Lines("NATIVE").size(), 1u);
    Press("OK");
    EXPECT_EQ(ran.Names(), std::vector<std::string>{"second"});
}

class NativePopupPlaceholderTest : public NativePopupTest {
protected:
    // The platform has to be chosen in the constructor, ahead of the base SetUp.
    NativePopupPlaceholderTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(NativePopupPlaceholderTest, EveryRequestLogsThatItIsNotSupportedAndRunsNothing) {
    NativePopup::Prompt("T", "D", NativeButton("OK", ran.Note("ok")));
    NativePopup::PromptForm("T", "D", "x", NativeFormButton("OK", ran.NoteText("ok")),
                            NativeFormButton("No", ran.NoteText("no")));
    // Compared before the device settles, so the lines must come from the calls themselves and not
    // from later work on the UI thread.
    EXPECT_EQ(Lines("NATIVE"), (std::vector<std::string>{"Native popup is not supported on this platform",
                                                         "Native popup is not supported on this platform"}));
    Settle();
    EXPECT_TRUE(AndroidDialogs::Shown().empty());
    EXPECT_TRUE(ran.Names().empty());
}

}  // namespace
}  // namespace SdkTests
