#pragma once
// The coin counter. Built so far: the coins granted with an animation that have not flown in yet
// (every counter shows the stored coins minus these), and a counter that shows that figure from
// Initialize on and follows every stored change; the count-up animations come with the coin
// screens. Main thread.

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCountView : public Platform::Component {
public:
    static inline int PendingAnimationCount = 0;

    // Shows the stored coins minus the pending ones and follows the stored count from now on.
    void Initialize();
    // The figure the counter shows now.
    static int DisplayedCount();
    static int VisibleCoinCount() { return DisplayedCount(); }

    // Shows VisibleCoinCount.
    void Refresh();
    static void RefreshOthers(const CoinCountView* exclude);
    static void RefreshAll();

    // Flies `increment` pending coins into this counter. For now the coins land at once: the
    // pending count drops, every counter shows the new balance and the handle is the default one.
    Kivo::Systems::TweenSystem::Main::TweenHandle IncreaseWithAnimation(int increment, Platform::Transform* startPoint,
                                                                        bool showCoinCount);

    void SetCoinText(Kivo::Core::Tools::CompositeRichText* text) { CoinText_ = text; }

protected:
    void OnDestroy() override;

private:
    void OnCoinCountChanged(int coins);

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CoinText_;
    bool _isSubscribed = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
