// The text input field: what it takes of a text, and typing into the focused one.

#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "UiTestSupport.h"
#include "platform/input/InputInjection.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchScreenKeyboard.h"

namespace UiTests {
namespace {

using Platform::UI::InputField;

// Gives the tests one input field, 400 by 100 in the canvas's lower left corner, with a text
// component that shows what it holds. A tap at (200, 50) therefore hits the middle of the field.
class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Platform::UI::Canvas* canvas = MakeCanvas("Canvas");
        // The field shares its object with an image, and the label is a child of the same size.
        // The label follows the field's text once SetTextComponent has linked the two.
        field = ObjectOf(MakeImage("Field", ObjectOf(canvas), {0, 0, 400, 100}))->AddComponent<InputField>();
        label = MakeBox("Text", ObjectOf(field), {0, 0, 400, 100})->AddComponent<Platform::UI::Text>();
        field->SetTextComponent(label);
    }

    // Both belong to objects that SetUp creates in the scene; the fixture only points at them.
    InputField* field = nullptr;
    Platform::UI::Text* label = nullptr;
};

TEST_F(InputFieldTest, TheContentTypeTheLineTypeAndTheLimitDecideWhatIsTaken) {
    const struct {
        InputField::ContentType content;
        InputField::LineType line;
        int limit;
        std::string typed, taken;
    } cases[] = {
        {InputField::ContentType::EmailAddress, InputField::LineType::SingleLine, 50, "jo doe@ex@ample.com", "jodoe@example.com"},
        {InputField::ContentType::EmailAddress, InputField::LineType::SingleLine, 5, "abcdefgh", "abcde"},
        {InputField::ContentType::Standard, InputField::LineType::SingleLine, 0, "one\ntwo", "onetwo"},
        {InputField::ContentType::Standard, InputField::LineType::MultiLineNewline, 0, "one\ntwo", "one\ntwo"},
        // The limit counts UTF-16 units: the emoji takes two, and is not split.
        {InputField::ContentType::Standard, InputField::LineType::SingleLine, 3, "ab\xF0\x9F\x98\x80", "ab"},
        {InputField::ContentType::Standard, InputField::LineType::SingleLine, 4, "\xC3\xA7" "a\xF0\x9F\x98\x80", "\xC3\xA7" "a\xF0\x9F\x98\x80"},
        // A decimal number: digits, one "-" in front, one ".".
        {InputField::ContentType::DecimalNumber, InputField::LineType::SingleLine, 0, "-1.5.2a-3", "-1.523"},
        {InputField::ContentType::DecimalNumber, InputField::LineType::SingleLine, 0, "4-2", "42"},
        // An integer: digits and one "-" in front.
        {InputField::ContentType::IntegerNumber, InputField::LineType::SingleLine, 0, "-1.5e3-", "-153"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One field serves all rows, so it is emptied before the rules change, and the rules are
        // in place before SetText applies them.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.content);
        field->SetLineType(c.line);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->Text(), c.taken);
        // The label must show the filtered text, not what was typed.
        EXPECT_EQ(label->GetText(), c.taken);
    }
}

TEST_F(InputFieldTest, TypingGoesIntoTheFieldAPressFocusedAndChangesAreReported) {
    std::vector<std::string> changes;
    field->OnValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    EXPECT_FALSE(InputField::TypeIntoFocused("lost")) << "nothing is focused yet";

    // Three frames are enough for the scheduled tap to press and lift, which is what gives the
    // field its focus.
    Platform::InputInjection::ScheduleTap({200, 50});
    RunFrames(3);
    ASSERT_EQ(InputField::Focused(), field);
    EXPECT_TRUE(InputField::TypeIntoFocused("hello"));
    EXPECT_EQ(field->Text(), "hello");
    // Setting the text quietly changes it without calling OnValueChanged, so the list keeps its
    // single entry from the typing.
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(changes, std::vector<std::string>{"hello"});

    field->SetInteractable(false);
    EXPECT_FALSE(InputField::TypeIntoFocused("refused"));
    EXPECT_EQ(field->Text(), "quiet");
}

TEST_F(InputFieldTest, TypingIntoTheFocusedFieldEndsItsEditAndItsFocus) {
    std::vector<std::string> ended;
    field->OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Platform::InputInjection::ScheduleTap({200, 50});
    RunFrames(3);
    ASSERT_EQ(InputField::Focused(), field);
    ASSERT_TRUE(InputField::TypeIntoFocused("done"));
    // The handler gets the finished text, and gets it once.
    EXPECT_EQ(ended, std::vector<std::string>{"done"});
    EXPECT_EQ(InputField::Focused(), nullptr) << "the keyboard's done key ends the edit";
    // One call to TypeIntoFocused is a whole edit: it ends the focus, so further text needs the
    // field to be focused again.
    EXPECT_FALSE(InputField::TypeIntoFocused("again"));
}

TEST_F(InputFieldTest, FocusFromCodeOpensTheKeyboardAndTypingClosesIt) {
    std::vector<std::string> changed;
    field->OnValueChanged.Add([&](const std::string& text) { changed.push_back(text); });
    // The starting text is set quietly so that the list can only pick up the typing. Typed text
    // replaces the content: "12" becomes "3", not "123".
    field->SetTextWithoutNotify("12");
    field->ActivateInputField();
    EXPECT_EQ(InputField::Focused(), field);
    EXPECT_TRUE(Platform::UI::TouchScreenKeyboard::Visible());
    ASSERT_TRUE(InputField::TypeIntoFocused("3"));
    EXPECT_EQ(field->Text(), "3");
    EXPECT_EQ(changed, std::vector<std::string>{"3"}) << "only the typed text is a change";
    EXPECT_FALSE(Platform::UI::TouchScreenKeyboard::Visible()) << "the edit's end closes the keyboard";
}

TEST_F(InputFieldTest, AnInactiveFieldTakesNoFocusAndAHiddenOneClosesTheKeyboard) {
    // Activating a field on an inactive object must do nothing, so the keyboard stays closed.
    field->GetGameObject()->SetActive(false);
    field->ActivateInputField();
    EXPECT_FALSE(Platform::UI::TouchScreenKeyboard::Visible());
    field->GetGameObject()->SetActive(true);
    field->ActivateInputField();
    // This time the object is hidden in the middle of an edit, which must close the keyboard and
    // also give up the focus, as the refused typing below shows.
    field->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Platform::UI::TouchScreenKeyboard::Visible());
    EXPECT_FALSE(InputField::TypeIntoFocused("x")) << "no field to type into";
}

}  // namespace
}  // namespace UiTests
