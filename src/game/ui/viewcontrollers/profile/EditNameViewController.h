#pragma once
// The name editor: the player may change the name twice; an empty or unchanged name is ignored
// and the editor stays open. After the second change the save button is replaced by the disable
// object for good. Main thread.

#include <functional>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

struct EditNameData {
    std::function<void()> OnNameChanged;
};

class EditNameViewController : public Kivo::Systems::UISystem::ViewController<EditNameData> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using Data = EditNameData;

    static constexpr std::string_view TemplateName = "EditName";
    static constexpr int MAX_NAME_CHANGE_COUNT = 2;
    static constexpr int NameCharacterLimit = 16;

    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    bool OnBackKey() override;
    void SaveNickname();

    // --- Designer settings ---
    Platform::Ref<Platform::UI::InputField> NameInputField_;
    Platform::Ref<SimpleButton> SaveButton_, CloseButton_;
    Platform::Ref<Platform::GameObject> DisableButton_;

private:
    Data _data;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
