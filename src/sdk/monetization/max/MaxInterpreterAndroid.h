/*
 * Declares the device's implementation of BaseMaxInterpreter, whose lifetime is also the lifetime
 * of the event forwarding. Controllers hold it through the base type, call it for one unit at a
 * time and hear the outcome through MaxSdkCallbacks. Its only state is the set of subscription ids
 * taken on construction and given back on destruction.
 */
#pragma once
// The primary mediation on the device, over its SDK (platform/vendors/ads/AdsVendor.h): each
// operation is one SDK call, and while it lives it hands the SDK's events of every format on to
// MaxSdkCallbacks. A local extra parameter that carries a header-bidding answer is passed as the
// answer's own record.

#include <array>

#include "platform/vendors/ads/AdsVendor.h"
#include "sdk/monetization/max/BaseMaxInterpreter.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

// Share it by pointer and don't copy it: a copy would hold the same subscription ids, and the
// first destructor to run would end forwarding for both.
class MaxInterpreterAndroid : public BaseMaxInterpreter {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Max.Android";

    MaxInterpreterAndroid();
    ~MaxInterpreterAndroid() override;

    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(const std::string& sdkKey) override;
    void SetMuted(bool muted) override;
    // Returns before anything is promised to be ready; wait for the SDK-initialized event or ask
    // IsInitialized. The unit ids are accepted for the interface but not passed on.
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void SetVerboseLogging(bool enabled) override;
    void OpenTestPanel() override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    // bannerPosition has no effect here; the banner is created at the bottom centre.
    void CreateBanner(const std::string& adUnitIdentifier, BannerPosition bannerPosition,
                      const std::string& placement) override;
    void CreateBanner(const std::string& adUnitIdentifier, float x, float y, const std::string& placement) override;
    void DestroyBanner(const std::string& adUnitIdentifier) override;
    void LoadBanner(const std::string& adUnitIdentifier) override;
    void ShowBanner(const std::string& adUnitIdentifier) override;
    void HideBanner(const std::string& adUnitIdentifier) override;
    void SetBannerWidth(const std::string& adUnitIdentifier, int width) override;
    void SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) override;
    void SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                 const std::string& value) override;
    // Only a header-bidding Bid or a std::string keeps its content; other types reach the SDK as
    // the text "object", and an empty any as null.
    void SetBannerLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                      const std::any& value) override;
    // Not const, because the base's member pointer in MaxFullscreenFormat is declared for a
    // non-const function; the signatures must agree for the override to hold.
    bool IsInterstitialReady(const std::string& adUnitIdentifier) override;
    void LoadInterstitial(const std::string& adUnitIdentifier) override;
    void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                          const std::string& customData) override;
    void SetInterstitialExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                       const std::string& value) override;
    void SetInterstitialLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                            const std::any& value) override;
    bool IsRewardedAdReady(const std::string& adUnitIdentifier) override;
    void LoadRewardedAd(const std::string& adUnitIdentifier) override;
    void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                        const std::string& customData) override;
    void SetRewardedAdExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                     const std::string& value) override;
    void SetRewardedAdLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                          const std::any& value) override;
    // Required by the interface; the delay is ignored and nothing is closed.
    void DelayedCloseFullscreenAd(int) override {}
    float GetScreenDensity() const override;
    bool IsTablet() const override;
    float GetAdaptiveBannerHeight(float width) const override;

private:
    // One slot per format, indexed by the Format's numeric value, so each value must be below
    // FormatCount.
    std::array<Platform::Vendors::AdsVendor::SubscriptionId, Platform::Vendors::AdsVendor::FormatCount> _subscriptions{};
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
