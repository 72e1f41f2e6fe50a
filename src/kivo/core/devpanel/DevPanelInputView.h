#pragma once
// The panel's input dialog: filled with a property's value, focused (which opens the on-screen
// keyboard); done writes the text, close writes nothing.

#include <memory>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevInput;

class DevPanelInputView : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<Platform::UI::Text> Header_;
    Platform::Ref<Platform::UI::InputField> Input_;
    Platform::Ref<EngineUIReplacements::SimpleButton> DoneButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> CloseButton_;

    void Show(std::shared_ptr<DevInput> devInput);

protected:
    void Awake() override;

private:
    void Done();

    std::shared_ptr<DevInput> _devInput;
};

}  // namespace Kivo::Core::DevPanel
