#pragma once
// The interstitial while the mediation has none or a gate is closed: CanShow answers the
// placeholder's code whatever the modifier, and Show logs its message under "INT", sends the
// interstitial attempt event with that code and calls the callback with it. This plain one answers
// NotReady with "Component is not initialized"; the gating placeholders derive from it with their
// own codes and messages. Never ready; the time since the last impression is the time since the
// app started.

#include <string>

#include "sdk/monetization/IInterstitialController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class InterstitialPlaceholder : public IInterstitialController {
public:
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    AdAttemptResult CanShow(const AdConditionModifier*) override { return Code(); }
    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback,
              const AdConditionModifier* modifier) override;
    void SkipNextBgInter(bool skip) override;
    void SetBGInterScreenActive(bool isActive) override;
    bool IsReady() const override { return false; }
    float TimeSinceLastImpression() const override;

protected:
    virtual AdAttemptResult Code() const { return AdAttemptResult::NotReady; }
    virtual std::string Message() const { return "Component is not initialized"; }
    // The line of Show; the message unless a placeholder says more there.
    virtual std::string ShowMessage() const { return Message(); }
    // Runs in Show before the attempt event.
    virtual void OnShow() {}
};

}  // namespace Velmo::Ostrel::Monetization::Internal
