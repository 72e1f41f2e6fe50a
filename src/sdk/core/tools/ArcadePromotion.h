#pragma once
// The component of the arcade promotion popup's template: while it lives, its close button closes
// the popup (ArcadePromotionManager::ClosePopup) and its play button goes to the store page
// (ArcadePromotionManager::RedirectToStore).

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Velmo::Ostrel::Tools {

class ArcadePromotion : public Platform::Component {
public:
    // Editor settings.
    Platform::Ref<Platform::UI::Button> _playNowButton;
    Platform::Ref<Platform::UI::Button> _closeButton;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Velmo::Ostrel::Tools
