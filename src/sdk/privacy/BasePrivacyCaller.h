#pragma once
// The component an app puts on its own California popup template: its consent button applies
// consent, its revoke button (optional) revokes it. Wired when the component starts, after its
// template has set the buttons.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Velmo::Ostrel::Privacy {

class BasePrivacyCaller : public Platform::Component {
public:
    void SetButtons(Platform::UI::Button* consentButton, Platform::UI::Button* revokeButton = nullptr);

protected:
    void Start() override;

private:
    Platform::Ref<Platform::UI::Button> _consentButton;
    Platform::Ref<Platform::UI::Button> _revokeButton;
};

}  // namespace Velmo::Ostrel::Privacy
