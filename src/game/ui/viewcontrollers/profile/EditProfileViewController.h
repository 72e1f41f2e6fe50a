#pragma once
// The profile editor: the current picture, one button per picture of the sprite library, the name
// and its edit button. A picture chosen is stored only by save, which also tells the data's
// picture callback; closing without saving keeps the stored one, chosen again at the next show.
// A name changed in the name editor is shown and passed on. Main thread.

#include <functional>
#include <string_view>
#include <vector>

#include "game/ui/viewcontrollers/profile/ProfileAvatarButton.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

struct EditProfileData {
    std::function<void(const Platform::Sprite*)> OnPictureChanged;
    std::function<void()> OnNameChanged;
};

class EditProfileViewController : public Kivo::Systems::UISystem::ViewController<EditProfileData> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using Data = EditProfileData;

    static constexpr std::string_view TemplateName = "EditProfile";

    static void RegisterTemplate();

    void Initialize() override;
    void Dispose() override;
    void OnShow() override;
    bool OnBackKey() override;

    void InitializeProfilePictureButton();
    void OnProfilePictureSelected(int index);
    void OnLanguageChanged();
    void EditNameButtonOnClicked();
    void SaveButtonOnClicked();
    void OnChangeName();
    int ProfilePictureIndex() const { return _profilePictureIndex; }

    // --- Designer settings ---
    Platform::Ref<Platform::UI::Image> CurrentProfilePicture_;
    Platform::Ref<SimpleButton> EditNameButton_, CloseButton_, SaveButton_;
    Platform::Ref<Platform::UI::Text> NameText_;
    std::vector<Platform::Ref<ProfileAvatarButton>> ProfilePicturesButton_;

private:
    void WriteName();

    Data _data;
    int _profilePictureIndex = 0;
    Platform::Ref<ProfileAvatarButton> _selectedButton;
    bool _subscribed = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
