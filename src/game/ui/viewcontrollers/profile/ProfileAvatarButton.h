#pragma once
// One picture of the profile editor's choice: its button, the picture, and a frame that shows
// whether it is the chosen one. Main thread.

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

class ProfileAvatarButton : public Platform::Component {
public:
    Kivo::Core::EngineUIReplacements::SimpleButton* Button() const { return Button_.GetOrNull(); }
    void SetSelected(bool selected);
    void SetProfileSprite(const Platform::Sprite* sprite);

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Platform::GameObject> DefaultFrame_;
    Platform::Ref<Platform::GameObject> SelectedFrame_;
    Platform::Ref<Platform::UI::Image> ProfileImage_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
