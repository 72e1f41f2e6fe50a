#include "game/ui/viewcontrollers/profile/ProfileAvatarButton.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

void ProfileAvatarButton::SetSelected(bool selected) {
    if (Platform::GameObject* frame = DefaultFrame_.GetOrNull()) frame->SetActive(!selected);
    if (Platform::GameObject* frame = SelectedFrame_.GetOrNull()) frame->SetActive(selected);
}

void ProfileAvatarButton::SetProfileSprite(const Platform::Sprite* sprite) {
    if (Platform::UI::Image* image = ProfileImage_.GetOrNull()) image->SetSprite(sprite);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
