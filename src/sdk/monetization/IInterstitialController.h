#pragma once
// The interstitial, as the ads facade hands it out. Show calls its callback (an empty one is
// allowed) exactly once, on the main thread through SafeInvoke: at once with a refusal, or after
// the ad with its outcome. A null modifier keeps the configured gates.

#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/ScreenInternal.h"
#include "sdk/monetization/AdAttemptResult.h"
#include "sdk/monetization/AdConditionModifier.h"
#include "sdk/monetization/IAdComponent.h"

namespace Velmo::Ostrel::Monetization {

class IInterstitialController : public virtual IAdComponent {
public:
    using Callback = Tools::Internal::Listener<AdAttemptResult>;

    virtual AdAttemptResult CanShow(const AdConditionModifier* modifier) = 0;
    virtual void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback,
                      const AdConditionModifier* modifier) = 0;
    virtual void SkipNextBgInter(bool skip) = 0;
    virtual void SetBGInterScreenActive(bool isActive) = 0;
    virtual bool IsReady() const = 0;
    // Seconds of realtime since the last impression.
    virtual float TimeSinceLastImpression() const = 0;
};

}  // namespace Velmo::Ostrel::Monetization
