#pragma once
// The rewarded-coin offer of the shop screens, held by each as a plain value: the claim button
// with the claims left today and the coins per claim, or, once the day's last claim is used, the
// countdown to midnight UTC in its place. Its parts are weak references, so a copy outlives
// neither the screen nor the parts. Main thread.

#include <string>

#include "game/ui/common/Clock.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::Config {
class EconomyConfig;
}

namespace ZuvodoRazidav::UI::ViewControllers::Coin {
class CoinCountView;
}

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class ShopRewardedCoinOffer {
public:
    // The configured economy; its class defaults before a configuration is loaded.
    static const Config::EconomyConfig& Economy();

    // The offer's object shown exactly when shown; when shown, the clock or the button by the
    // claims left, the claims left and the coins per claim.
    void Show(bool shown);
    // A rewarded advertisement for coins flying into coinCountView from startPoint (none: the
    // counter's own place); after the claim, AfterClaim.
    void Claim(const std::string& screen, Coin::CoinCountView* coinCountView, Platform::Transform* startPoint) const;
    // The claims left; a visible skill offer refreshed; with none left the clock in place of the
    // button, counting down to midnight UTC.
    void AfterClaim() const;
    // Stops the clock.
    void Stop() const;

    // --- Designer settings ---
    void SetOffer(Platform::GameObject* offer) { Offer_ = offer; }
    void SetRewardedButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { RewardedButton_ = button; }
    void SetRewardedCountText(Kivo::Core::Tools::CompositeRichText* text) { RewardedCountText_ = text; }
    void SetRewardedCoinCountText(Kivo::Core::Tools::CompositeRichText* text) { RewardedCoinCountText_ = text; }
    void SetClock(Common::Clock* clock) { Clock_ = clock; }

    Kivo::Core::EngineUIReplacements::SimpleButton* RewardedButton() const { return RewardedButton_.GetOrNull(); }

private:
    void ShowClaimsLeft() const;

    Platform::Ref<Platform::GameObject> Offer_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> RewardedButton_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RewardedCountText_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RewardedCoinCountText_;
    Platform::Ref<Common::Clock> Clock_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
