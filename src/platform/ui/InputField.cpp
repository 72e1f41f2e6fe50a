/*
 * Filters text on its way into a field and ties the field to the event system's selection and the
 * on-screen keyboard. Both setters go through Assign, which rebuilds the text by way of Accepted,
 * stores it, refreshes the label and only then raises the change event. TypeIntoFocused sends
 * typed text down the same path and then ends the edit. EndEdit gives up the selection and the
 * keyboard before it tells the handlers.
 */
#include "platform/ui/InputField.h"

#include <string_view>

#include "platform/lang/Utf16.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TouchScreenKeyboard.h"

namespace Platform::UI {

namespace {

constexpr std::string_view MailSymbols = "!#$%&'*+-/=?^_`{|}~.";

bool IsAsciiAlphanumeric(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void AppendUtf8(std::string& out, std::string_view source, std::size_t pos, std::size_t bytes) {
    out.append(source.substr(pos, bytes));
}

}  // namespace

// Judges a character by what was accepted before it, so dropped characters do not count: in a
// decimal field "a-1.2.3" gives "-1.23", as the "-" still comes first and the second "." is
// refused.
bool InputField::AcceptsCharacter(char32_t c, const std::string& sofar) const {
    if ((c == '\n' || c == '\r') && _lineType == LineType::SingleLine) return false;
    if (_contentType == ContentType::DecimalNumber || _contentType == ContentType::IntegerNumber) {
        if (c >= '0' && c <= '9') return true;
        if (c == '-') return sofar.empty();
        return _contentType == ContentType::DecimalNumber && c == '.' && sofar.find('.') == std::string::npos;
    }
    if (_contentType != ContentType::EmailAddress) return true;
    if (c == '@') return sofar.find('@') == std::string::npos;
    // The range check must guard the cast: U+012B cut to a char would be 0x2B, a "+", and pass as
    // a symbol.
    return IsAsciiAlphanumeric(c) || (c < 0x80 && MailSymbols.find(static_cast<char>(c)) != std::string_view::npos);
}

std::string InputField::Accepted(std::string_view text) const {
    std::string result;
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf16::Character c = Utf16::DecodeAt(text, pos);
        if (AcceptsCharacter(c.codePoint, result)) {
            // Stops at the first character over the limit instead of skipping it, so no shorter
            // one behind it slips in. With a limit of 3, "ab", a two-unit emoji and "c" give "ab".
            if (_characterLimit > 0 && units + c.Units() > static_cast<std::size_t>(_characterLimit)) break;
            AppendUtf8(result, text, pos, c.bytes);
            units += c.Units();
        }
        pos += c.bytes;
    }
    return result;
}

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::Assign(std::string_view text, bool notify) {
    std::string accepted = Accepted(text);
    // Compared after the filter, so input that differs only in dropped characters raises no event.
    if (accepted == _text) return;
    _text = std::move(accepted);
    UpdateLabel();
    if (notify) OnValueChanged.Invoke(_text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    TouchScreenKeyboard::Close(*this);
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    // An inactive field takes no focus (its OnDisable, which closes the keyboard, would not run).
    if (!IsActive()) return;
    if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
    TouchScreenKeyboard::Open(*this);
}

void InputField::UpdateLabel() {
    if (UI::Text* label = _textComponent.GetOrNull()) label->SetText(_text);
    if (UI::Text* placeholder = _placeholder.GetOrNull()) placeholder->SetEnabled(_text.empty());
}

InputField* InputField::Focused() {
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
    if (!Object::IsValid(selected) || !selected->ActiveInHierarchy()) return nullptr;
    auto* field = selected->GetComponent<InputField>();
    return field && field->IsActive() && field->IsInteractable() ? field : nullptr;
}

bool InputField::TypeIntoFocused(std::string_view text) {
    InputField* field = Focused();
    // The keyboard stays on its field when a press elsewhere took the event system's selection.
    if (!field) field = TouchScreenKeyboard::Target();
    // A field taken from the keyboard has not been through the checks in Focused, so they are made
    // here.
    if (field && !(field->IsActive() && field->IsInteractable())) field = nullptr;
    if (!field) return false;
    field->SetText(text);
    field->EndEdit();
    return true;
}

void InputField::EndEdit() {
    EventSystem* events = EventSystem::Current();
    // Another object may hold the selection by now, and it keeps it. Both steps come before the
    // event, so a handler that focuses a field is not undone here.
    if (events && events->GetCurrentSelectedGameObject() == GetGameObject()) events->SetSelectedGameObject(nullptr);
    TouchScreenKeyboard::Close(*this);
    // A copy: a handler may change the text.
    const std::string text = _text;
    OnEndEdit.Invoke(text);
}

}  // namespace Platform::UI
