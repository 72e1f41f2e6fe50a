#pragma once
// The popup after a level download failed or could not start: its view data is the retry action.
// Retry goes back, then runs the action (when there is one); Close only goes back. Back hides the
// popup while the home screen is visible (the player stays on the menu), else returns to the main
// menu through the level unload. Main thread.

#include <functional>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class ConnectionErrorViewController : public Kivo::Systems::UISystem::ViewController<std::function<void()>> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    static constexpr std::string_view TemplateName = "ConnectionError";

    Platform::Ref<SimpleButton> CloseButton_;
    Platform::Ref<SimpleButton> RetryButton_;

    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;

    void Retry();
    void Back();

private:
    static bool IsHomeScreenVisible();

    std::function<void()> _retryAction;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
