#pragma once
// The support popup, opened from the settings screen: a contact e-mail address and a message sent
// as a user report with the logs, the player's stored data and the recent gameplay screenshots.
// Its unsent form is kept in "support_state" (the contact always, the message until a send
// succeeds). A toast says what happens: a field left empty, an address that is none, sending, sent
// or failed. A sent message closes the popup and then the settings screen; a failed one gives the
// popup back with the message kept. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/viewcontrollers/support/ToastAnimation.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/task/Task.h"
#include "platform/ui/InputField.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class SupportViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    static constexpr std::string_view TemplateName = "Support";
    static constexpr int ContactCharacterLimit = 50;
    static constexpr int MessageCharacterLimit = 500;

    static void RegisterTemplate();
    // Whether the text parses as a mail address.
    static bool IsValid(std::string_view email);

    void Initialize() override;
    void OnShow() override;
    bool OnBackKey() override;

    // The send button: checks the form, then sends it. The task ends once the result is shown.
    Platform::Task<> Send();
    // What the editor's check sets on the fields: the e-mail characters and 50 of them on the
    // contact, 500 on several lines on the message; and the toast's images and texts.
    void ValidateFields();

    // --- Designer settings ---
    Platform::Ref<Platform::UI::InputField> Contact_;
    Platform::Ref<Platform::UI::InputField> Message_;
    Platform::Ref<SimpleButton> SendButton_;
    std::vector<Platform::Ref<SimpleButton>> HideButtons_;
    Platform::Ref<ToastAnimation> ToastAnimation_;
    std::shared_ptr<Platform::Sprite> ErrorSprite_, SuccessSprite_, SendingSprite_;

private:
    void SetButtonsInteractable(bool interactable);
    void ShowToastAndFadeOut(const std::shared_ptr<Platform::Sprite>& sprite, std::string_view key);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
