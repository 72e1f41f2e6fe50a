#pragma once
// On the framework tab's button of the SDK admin panel: shows its object only while something is
// registered, and on every check closes the framework tab (the home panel shown, the framework
// page hidden, the tab button tinted as a closed tab's). Checks when it starts and on every
// context change until it is destroyed.

#include <optional>

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Velmo::Tamber::Admin {

class AdminEmptyChecker : public Platform::Component {
public:
    static constexpr Platform::Color _InactiveColor{0.51f, 0.506f, 0.514f, 1};

    void CheckAndDisableButtonIfEmpty();

    Platform::Ref<Platform::GameObject> _mainPanel;
    Platform::Ref<Platform::GameObject> _tbPanel;
    Platform::Ref<Platform::UI::Button> _tbButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<Platform::SubscriptionToken> _contextChanged;
};

}  // namespace Velmo::Tamber::Admin
