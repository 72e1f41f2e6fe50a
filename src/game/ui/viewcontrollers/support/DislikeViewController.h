#pragma once
// The dislike popup, opened by the level-success screen with the level's name: the player picks
// one reason and sends it as the level's dislike event. Closing without a pick sends "other";
// closing after a pick that was not sent sends nothing. The pick starts empty each time the popup
// is made (after every clear of the screen stack). Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/viewcontrollers/support/DislikeReasonButton.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class DislikeViewController : public Kivo::Systems::UISystem::ViewController<std::string> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    static constexpr std::string_view TemplateName = "Dislike";
    static constexpr std::string_view REASON_OTHER = "other";

    static void RegisterTemplate();

    void Initialize() override;
    bool OnBackKey() override;

    // The close button.
    void Hide();
    // The chosen reason, or the empty text.
    std::string GetReason() const;
    void OnReasonSelected(int index);
    void ResetButtons();
    void SendFeedback();

    // --- Designer settings ---
    std::vector<Platform::Ref<DislikeReasonButton>> DislikeButtons_;
    Platform::Ref<SimpleButton> CloseButton_;
    Platform::Ref<SimpleButton> FeedbackButton_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
