#pragma once
// The profile button of the home tab: the stored picture, and a warning mark while the player has
// no name. It opens the statistics popup; a picture changed there shows here and hides the mark
// (the mark is decided before the first frame and hidden only by a picture change). Main thread.

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

class ProfileButton : public Platform::Component {
public:
    void ShowEditProfileView();
    void OnChangeProfilePicture(const Platform::Sprite* sprite);

    Platform::Ref<Platform::UI::Image> ProfilePicture_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> SimpleButton_;
    Platform::Ref<Platform::GameObject> WarningIcon_;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
