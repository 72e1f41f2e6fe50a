#pragma once
// The popup that takes the player into the arena: its enter button runs the start action, plays
// the arena's enter sound and animation and, after a delay, the hide action, then hides it. No
// popup background; the menu music stops while it shows. Main thread.

#include <functional>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsEnterData {
    std::function<void()> OnShowAction;
    std::function<void()> OnHideAction;
};

class EliteRoundsEnterViewController : public Kivo::Systems::UISystem::ViewController<EliteRoundsEnterData> {
public:
    using Data = EliteRoundsEnterData;
    static constexpr std::string_view TemplateName = "EliteRoundsEnter";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    bool ShowPopupBackground() const override { return false; }

    // The enter button's press.
    Platform::Task<> EnterAnimation();

    float AnimationDelay_ = 0.8f;
    // Scaled up while the popup plays its animation.
    Platform::Ref<Platform::Transform> Animation_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> EnterButton_;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
