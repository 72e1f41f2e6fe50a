#pragma once
// The popup that skips the level being played once the player has said why: one or more reasons
// ticked ("other" grows the panel around its centre and opens a text field) make the skip button
// active. The player's first skip ever is free; every later one costs a rewarded advertisement,
// during which the popup takes no input. A skip sends the level's skip event (reasons by index,
// ascending, and the "other" text) and completes the level as skipped. The skip button and its
// advertisement sign are drawn grey while no reason is ticked, through the float "_GrayscaleAmount"
// of their own materials (each image holds its own copy, so no other object greys with them).
// Main thread. Template "LevelSkip".

#include <string_view>
#include <vector>

#include "game/ui/viewcontrollers/support/DislikeReasonButton.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class LevelSkipViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    static constexpr std::string_view TemplateName = "LevelSkip";
    static constexpr std::string_view REASON_OTHER = "other";
    static constexpr std::string_view AdScreen = "level_skip";
    static constexpr std::string_view AdReason = "skip_level";

    static void RegisterTemplate();

    void Initialize() override;

    void ToggleReason(int index);
    void Skip();
    // Whether at least one reason is ticked.
    bool AnySelected() const;

    // --- Designer settings ---
    std::vector<Platform::Ref<Support::DislikeReasonButton>> ReasonButtons_;
    Platform::Ref<SimpleButton> CloseButton_;
    Platform::Ref<SimpleButton> SkipButton_;
    Platform::Ref<Platform::RectTransform> Panel_;
    float PanelHeight_ = 900;
    float PanelExpandedHeight_ = 1200;
    Platform::Ref<Platform::UI::InputField> InputField_;
    Platform::Ref<Platform::GameObject> InputArea_;
    Platform::Ref<Platform::UI::Image> ButtonImage_;
    Platform::Ref<Platform::UI::Image> AdIcon_;
    Platform::Ref<Platform::GameObject> ButtonText_;
    Platform::Ref<Platform::GameObject> ButtonGrayText_;

private:
    void UpdateButtonVisual(bool active);
    void UpdatePanelHeight();
    bool OtherSelected() const;
    void HandleLevelSkip();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
