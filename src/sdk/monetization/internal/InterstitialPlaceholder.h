#pragma once
// The interstitial while the mediation has none: every show is refused at once with NotReady and
// the line "Component is not initialized" under "INT".

#include "sdk/monetization/IInterstitialController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class InterstitialPlaceholder : public IInterstitialController {
public:
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    AdAttemptResult CanShow(const AdConditionModifier*) override { return AdAttemptResult::NotReady; }
    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback,
              const AdConditionModifier* modifier) override;
    void SkipNextBgInter(bool skip) override;
    void SetBGInterScreenActive(bool isActive) override;
    bool IsReady() const override { return false; }
    float TimeSinceLastImpression() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
