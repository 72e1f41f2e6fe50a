#pragma once
// The component of an update popup template: once it starts, a click on its update button opens
// the app's store page (Tools::NativeData::StoreURL) with the engine's URL opener.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Velmo::Ostrel::Tools {

class ForceUpdatePanel : public Platform::Component {
public:
    // The template's button.
    void SetUpdateButton(Platform::UI::Button* button) { _updateButton = button; }

    static void OpenStorePage();

protected:
    void Start() override;

private:
    Platform::Ref<Platform::UI::Button> _updateButton;
};

}  // namespace Velmo::Ostrel::Tools
