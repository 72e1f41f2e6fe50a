/*
 * Every path to a new value goes through Clamped and then Show, so the text and the stored value
 * agree. Button presses arrive through the repeaters' Triggered event and end in ChangeBy.
 */
#include "kivo/core/tools/IntSpinner.h"

#include "kivo/core/tools/HoldRepeater.h"
#include "platform/lang/IntegerText.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Tools {

// Call it once: each call adds another repeater to both buttons.
void IntSpinner::Initialize(std::int32_t min, std::int32_t max, std::int32_t initialValue, std::string format) {
    _format = std::move(format);
    _min = min;
    _max = max;
    // Taken before any SetBackgroundColor, so that ResetBackgroundColor has the original colour to
    // return to.
    if (BackgroundImage_) _defaultBackgroundColor = BackgroundImage_->GetColor();
    _value = Clamped(initialValue);
    Show();
    AddRepeater(*Left_, -1);
    AddRepeater(*Right_, +1);
}

void IntSpinner::SetValue(std::int32_t value) {
    _value = Clamped(value);
    Show();
}

// Raising the maximum leaves the value and text alone.
void IntSpinner::SetMax(std::int32_t max) {
    _max = max;
    if (max < _value) SetValue(max);
}

void IntSpinner::ChangeBy(std::int32_t delta) {
    const std::int32_t previous = _value;
    _value = Clamped(std::int64_t{_value} + delta);  // in 64 bits: no overflow at the ends
    Show();
    // At the maximum of 10, a step of +1 is clamped back to 10, so holding the button there raises
    // nothing.
    if (_value != previous) ValueChanged.Invoke();
}

void IntSpinner::SetBackgroundColor(const Platform::Color& color) {
    if (BackgroundImage_) BackgroundImage_->SetColor(color);
}

void IntSpinner::ResetBackgroundColor() {
    if (BackgroundImage_) BackgroundImage_->SetColor(_defaultBackgroundColor);
}

// The minimum is tested first, so it wins for a value below it even if max is less than min.
std::int32_t IntSpinner::Clamped(std::int64_t value) const {
    if (value < _min) return _min;
    if (value >= _max) return _max;
    return static_cast<std::int32_t>(value);
}

void IntSpinner::Show() { ValueText_->SetText(Platform::IntegerText::ToString(_value, _format)); }

void IntSpinner::AddRepeater(EngineUIReplacements::SimpleButton& button, std::int32_t delta) {
    HoldRepeater* repeater = button.GetGameObject()->AddComponent<HoldRepeater>();
    // The buttons may outlive the spinner: a repeat after it is gone changes nothing.
    repeater->Triggered.Add([self = Platform::Ref<IntSpinner>(this), delta] {
        if (IntSpinner* spinner = self.GetOrNull()) spinner->ChangeBy(delta);
    });
}

}  // namespace Kivo::Core::Tools
