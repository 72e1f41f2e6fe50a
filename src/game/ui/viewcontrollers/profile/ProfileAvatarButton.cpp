/*
 * Keeps the two frames opposite, so one call turns a button chosen or not chosen, and hands the
 * picture to its image.
 */
#include "game/ui/viewcontrollers/profile/ProfileAvatarButton.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

void ProfileAvatarButton::SetSelected(bool selected) {
    SetActive(DefaultFrame_, !selected);
    SetActive(SelectedFrame_, selected);
}

void ProfileAvatarButton::SetProfileSprite(const Platform::Sprite* sprite) {
    if (Platform::UI::Image* image = ProfileImage_.GetOrNull()) image->SetSprite(sprite);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
