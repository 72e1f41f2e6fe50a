#pragma once
// The popup that tells whether a purchase succeeded; its view data is the outcome and the callback
// of whoever started the purchase. Each of its buttons closes it: the popup hides, then the
// callback (when given) hears the outcome. The purchases wrapper shows it. Main thread.

#include <functional>
#include <vector>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

struct PurchaseResultData {
    bool success = false;
    // May be empty.
    std::function<void(bool)> callback;
};

class PurchaseResultViewController : public Kivo::Systems::UISystem::ViewController<PurchaseResultData> {
public:
    using Data = PurchaseResultData;

    void Initialize() override;
    void OnShow() override;
    // A second close while the first one's hide runs does nothing: the callback runs once.
    void Close();

    // --- Designer settings ---
    void SetButtons(std::vector<Kivo::Core::EngineUIReplacements::SimpleButton*> buttons);
    void SetSuccessPanel(Platform::GameObject* panel) { SuccessPanel_ = panel; }
    void SetFailPanel(Platform::GameObject* panel) { FailPanel_ = panel; }

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton>> Buttons_;
    Platform::Ref<Platform::GameObject> SuccessPanel_;
    Platform::Ref<Platform::GameObject> FailPanel_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
