#pragma once
// A row of the panel showing a marked text property: its header and current value; a click opens
// the input dialog for it.

#include <functional>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevInput;

class DevPanelInputButton : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Platform::UI::Text> Header_;
    Platform::Ref<Platform::UI::Text> Value_;

    // The input must outlive the row (the panel's collected members live for the run).
    void Initialize(DevInput* devInput, std::function<void()> onClick);
    void Refresh();

private:
    DevInput* _devInput = nullptr;
};

}  // namespace Kivo::Core::DevPanel
