#pragma once
// A text input field: a press selects it (the event system's selected object is the focused
// field), and text typed then goes into it. Every character is checked against the content type
// (an e-mail field takes only the characters of a mail address and one "@"; a single-line field
// takes no line break) and the character limit (UTF-16 code units, 0 for none); what does not fit
// is dropped. The text shows in its text component, or the placeholder's while it is empty.
// OnValueChanged is raised with the new text when it changes; OnEndEdit with the text when an edit
// ends (EndEdit: the soft keyboard's done key), after which the field is no longer focused. A
// decimal field takes digits, one "-" in front and one "."; an integer field the same without the
// ".". Main thread.

#include <string>
#include <string_view>

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

class InputField : public Selectable {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, EmailAddress = 6 };
    enum class LineType { SingleLine = 0, MultiLineNewline = 2 };

    const std::string& Text() const { return _text; }
    // The text as far as the content type and the limit take it; raises OnValueChanged on a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }

    void SetTextComponent(UI::Text* text) { _textComponent = text; UpdateLabel(); }
    void SetPlaceholder(UI::Text* placeholder) { _placeholder = placeholder; UpdateLabel(); }

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    // Ends the edit: OnEndEdit with the text, and the field gives up the focus (the on-screen
    // keyboard closes).
    void EndEdit();
    // Gives the field the focus, which opens the on-screen keyboard.
    void ActivateInputField();

    // The field selected in the current event system, if any.
    static InputField* Focused();
    // Replaces the focused field's text, as a player typing it would, and ends the edit; false
    // without one.
    static bool TypeIntoFocused(std::string_view text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Accepted(std::string_view text) const;
    bool AcceptsCharacter(char32_t c, const std::string& sofar) const;
    void Assign(std::string_view text, bool notify);
    void UpdateLabel();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    int _characterLimit = 0;
    Ref<UI::Text> _textComponent;
    Ref<UI::Text> _placeholder;
};

}  // namespace Platform::UI
