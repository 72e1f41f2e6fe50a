#pragma once
// The rewarded placement that shows an interstitial or a rewarded ad, whichever pays more at the
// time of the show. Show calls its callback (an empty one is allowed) exactly once, through
// SafeInvoke.

#include <string>

#include "sdk/gamedata/ScreenInternal.h"
#include "sdk/monetization/IRewardedController.h"

namespace Velmo::Ostrel::Monetization {

class IRewardedInter {
public:
    virtual ~IRewardedInter() = default;

    virtual void Show(const GameData::ScreenInternal& screen, const std::string& reason,
                      IRewardedController::Callback callback) = 0;
    virtual bool IsReady() const = 0;
    virtual float TimeSinceLastImpression() const = 0;
    virtual double LoadedAdEcpm() const = 0;
};

}  // namespace Velmo::Ostrel::Monetization
