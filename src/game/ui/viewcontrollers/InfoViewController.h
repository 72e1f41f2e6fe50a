#pragma once
// The base of the meta events' info popups: shown through its object's tween components, and
// closed by the first touch that comes a second or more after it showed (scaled time; a hide
// before then cancels the wait). Main thread.

#include "kivo/systems/uisystem/ViewController.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class InfoViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr int INITIAL_DELAY_MS = 1000;

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

protected:
    void OnDestroy() override;

private:
    Platform::Task<> SubscribeAfterDelay(Platform::CancellationToken token);
    void OnAnyInteraction();
    void Unsubscribe();

    bool _subscribed = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
