#pragma once
// An integer spinner: a value within [min, max] shown on a text, with a minus and a plus button
// that step it by one on a press and keep stepping while held (a HoldRepeater added to each
// button's object at Initialize; the buttons' own Clicked events are not used).
//
// Every change shows the clamped value at once, as the value in the format text
// (Platform::IntegerText); ChangeBy rewrites the text also when the value stays the same.
// ValueChanged is raised by ChangeBy when the value changed, never by SetValue or SetMax. The
// buttons and the value text must be set before Initialize (an unset or destroyed one throws);
// the background image is optional. Main thread.

#include <cstdint>
#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::Tools {

class IntSpinner : public Platform::Component {
public:
    // Set when the spinner is built.
    Platform::Ref<EngineUIReplacements::SimpleButton> Left_;
    Platform::Ref<EngineUIReplacements::SimpleButton> Right_;
    Platform::Ref<Platform::UI::Text> ValueText_;
    Platform::Ref<Platform::UI::Image> BackgroundImage_;

    Platform::Event<> ValueChanged;

    // The initial value below min gives min, otherwise at or above max gives max.
    void Initialize(std::int32_t min, std::int32_t max, std::int32_t initialValue, std::string format);

    std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value);
    // When the new maximum is below the value, SetValue(max).
    void SetMax(std::int32_t max);
    void ChangeBy(std::int32_t delta);

    // Both do nothing without a background image.
    void SetBackgroundColor(const Platform::Color& color);
    // The colour the background image had at Initialize.
    void ResetBackgroundColor();

private:
    std::int32_t Clamped(std::int64_t value) const;
    void Show();
    void AddRepeater(EngineUIReplacements::SimpleButton& button, std::int32_t delta);

    std::int32_t _value = 0;
    std::int32_t _min = 0;
    std::int32_t _max = 0;
    std::string _format;
    Platform::Color _defaultBackgroundColor;
};

}  // namespace Kivo::Core::Tools
