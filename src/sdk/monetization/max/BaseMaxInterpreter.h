/*
 * Declares the abstract calls through which the ad code drives the mediation SDK; callers hold
 * this type and a platform class supplies the bodies. Calls about one ad name it by its ad unit
 * id, while consent, key, mute, logging and screen facts apply to the whole SDK. A banner is
 * created, loaded, shown, hidden and destroyed in separate steps; the full-screen formats have a
 * ready check, a load and a show.
 */
#pragma once
// The seam to the primary mediation SDK: every call the manager and its controllers make into it,
// in the SDK's own order, and (31 to 33) the SDK's screen facts the banner's position needs.
// Made by MaxReflectionHelper; the SDK's events come through MaxSdkCallbacks.

#include <any>
#include <string>
#include <vector>

#include "platform/object/ReflectedObject.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class BaseMaxInterpreter : public Platform::ReflectedObject {
public:
    enum class BannerPosition { BottomCenter };

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetMuted(bool muted) = 0;
    // MaxAdManager sets consent and key before this call. The default argument belongs to the
    // static type, so a call through this base passes an empty list whatever an override declares.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void OpenTestPanel() = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void CreateBanner(const std::string& adUnitIdentifier, BannerPosition bannerPosition,
                              const std::string& placement) = 0;
    // The position is the banner's top left corner in density-independent units:
    // MaxBannerController divides pixels by the density before it calls this.
    virtual void CreateBanner(const std::string& adUnitIdentifier, float x, float y, const std::string& placement) = 0;
    virtual void DestroyBanner(const std::string& adUnitIdentifier) = 0;
    virtual void LoadBanner(const std::string& adUnitIdentifier) = 0;
    virtual void ShowBanner(const std::string& adUnitIdentifier) = 0;
    virtual void HideBanner(const std::string& adUnitIdentifier) = 0;
    virtual void SetBannerWidth(const std::string& adUnitIdentifier, int width) = 0;
    virtual void SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                         const std::string& value) = 0;
    // Takes std::any where the plain extra parameter takes text, so an object can be passed on;
    // the header-bidding answer for a banner comes this way.
    virtual void SetBannerLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                              const std::any& value) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitIdentifier) = 0;
    virtual void LoadInterstitial(const std::string& adUnitIdentifier) = 0;
    virtual void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                               const std::string& value) = 0;
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                    const std::any& value) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitIdentifier) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitIdentifier) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                                const std::string& customData) = 0;
    virtual void SetRewardedAdExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                             const std::string& value) = 0;
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                  const std::any& value) = 0;
    virtual void DelayedCloseFullscreenAd(int delay) = 0;
    // Pixels per density-independent unit. The banner layout divides by it, so it must not be 0.
    virtual float GetScreenDensity() const = 0;
    virtual bool IsTablet() const = 0;
    // Width and result are both in density-independent units, as the banner code subtracts the
    // result from a height already divided by the density.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
