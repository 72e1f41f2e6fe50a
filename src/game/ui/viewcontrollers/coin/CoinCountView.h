#pragma once
// The coin counter of every screen that shows the player's coins. Coins granted with an animation
// are stored at once but also counted as pending, and every counter shows the stored coins minus
// the pending ones until a fly-in into a counter (CoinAnimationView) consumes them: the other
// counters then show the new balance at once, while the one that flies counts up per arriving
// coin. Initialize (by the owning screen, at set-up or show) shows the figure and, the first time,
// follows every stored change and makes the button open the shop. Main thread.

#include <memory>
#include <vector>

#include "game/ui/viewcontrollers/coin/CoinAnimationView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

class CoinCountView : public Platform::Component {
public:
    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;

    static inline int PendingAnimationCount = 0;
    // No coin pending and no counter (tests run many in one process).
    static void ResetForTests();
    // The enabled counters.
    static const std::vector<CoinCountView*>& Instances() { return _instances; }

    CoinCountView();

    void Initialize();
    // The figure the counters show now: stored coins minus the pending ones.
    static int DisplayedCount();
    static int VisibleCoinCount() { return DisplayedCount(); }

    // Shows VisibleCoinCount.
    void Refresh();
    static void RefreshOthers(const CoinCountView* exclude);
    static void RefreshAll();

    // Flies `increment` pending coins from startPoint (none: where the view's particles sit) into
    // this counter, with a "+N" label when showCoinCount. The handle completes when the animation
    // is over and is cancelled when this counter is destroyed first. Below 1 coin nothing flies:
    // the counter shows the total and the handle is complete at once.
    TweenHandle IncreaseWithAnimation(int increment, Platform::Transform* startPoint, bool showCoinCount);

    // A fly-in of 10 coins on the visible home screen.
    static void Dev_PlayCoinAnimation();

    // --- Designer settings ---
    void SetCoinText(Kivo::Core::Tools::CompositeRichText* text) { Text_ = text; }
    // Where the coins fly; the counter itself when unset.
    void SetParticleDestination(Platform::Transform* destination) { ParticleDestination_ = destination; }
    // The game's CoinAnimationView template unless set.
    void SetCoinAnimationViewTemplate(Kivo::Core::Types::Template<CoinAnimationView> viewTemplate) {
        CoinAnimationViewTemplate_ = std::move(viewTemplate);
    }
    void SetButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { Button_ = button; }
    // Where the animation views go, stretched over it; the counter itself when unset.
    void SetAnimationParent(Platform::Transform* parent) { AnimationParent_ = parent; }
    void SetCanvasGroup(Platform::UI::CanvasGroup* group) { CanvasGroup_ = group; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCoinCountChanged(int coins);
    static void OpenShop();
    Platform::UI::Text* RichText();

    static inline std::vector<CoinCountView*> _instances;

    Platform::Ref<Platform::Transform> ParticleDestination_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> Text_;
    Kivo::Core::Types::Template<CoinAnimationView> CoinAnimationViewTemplate_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Platform::Transform> AnimationParent_;
    Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup_;

    Platform::Ref<Platform::UI::Text> _richText;
    bool _isSubscribed = false;
    bool _isInitialized = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
