/*
 * Stands in for the mediation with fixed answers, so controllers can run the same code without an
 * SDK. It keeps no state and raises no events: a load is followed by neither a loaded nor a failed
 * event, and callers must not wait for one.
 */
#pragma once
// The primary mediation where the platform has no SDK: every call does nothing; it reports itself
// initialized, has no ad ready, and a screen of density 1 that is no tablet.

#include "sdk/monetization/max/BaseMaxInterpreter.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

// Each override must keep the base's signature, so a new pure operation in BaseMaxInterpreter
// needs an empty body here before this class can be created.
class MaxInterpreterPlaceholder : public BaseMaxInterpreter {
public:
    void SetHasUserConsent(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void SetMuted(bool) override {}
    // Doesn't raise the SDK-initialized event, so a listener added for it gets no call from here.
    void InitializeSdk(const std::vector<std::string>&) override {}
    // True from the start, so code that checks first needn't wait for that event.
    bool IsInitialized() const override { return true; }
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetVerboseLogging(bool) override {}
    void OpenTestPanel() override {}
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void CreateBanner(const std::string&, BannerPosition, const std::string&) override {}
    void CreateBanner(const std::string&, float, float, const std::string&) override {}
    void DestroyBanner(const std::string&) override {}
    void LoadBanner(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void SetBannerWidth(const std::string&, int) override {}
    void SetBannerAutoRefresh(const std::string&, bool) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerLocalExtraParameter(const std::string&, const std::string&, const std::any&) override {}
    // With false for every unit, MaxFullscreenController::IsReadyInternal also ends in false after
    // trying its whole list.
    bool IsInterstitialReady(const std::string&) override { return false; }
    void LoadInterstitial(const std::string&) override {}
    void ShowInterstitial(const std::string&, const std::string&, const std::string&) override {}
    void SetInterstitialExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetInterstitialLocalExtraParameter(const std::string&, const std::string&, const std::any&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void LoadRewardedAd(const std::string&) override {}
    void ShowRewardedAd(const std::string&, const std::string&, const std::string&) override {}
    void SetRewardedAdExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetRewardedAdLocalExtraParameter(const std::string&, const std::string&, const std::any&) override {}
    void DelayedCloseFullscreenAd(int) override {}
    // Density 1 leaves sizes unchanged when dividing by it: 320 pixels stay 320 units.
    float GetScreenDensity() const override { return 1.0f; }
    bool IsTablet() const override { return false; }
    // The width is ignored: 320 and 728 both give 50, a non-zero height that layout code can use.
    float GetAdaptiveBannerHeight(float) const override { return 50.0f; }
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
