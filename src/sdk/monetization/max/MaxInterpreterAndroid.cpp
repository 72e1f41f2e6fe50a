/*
 * Connects the mediation interface to the device SDK in both directions. Calls go down to the
 * single AdsVendor instance, with a Format added where the SDK's call asks for one. Events come up
 * through listeners subscribed in the constructor, which convert the SDK's records to
 * MaxSdkCallbacks types and raise them on that format's event set. Controllers listen there, so
 * results such as a finished load reach them as events and not as return values.
 */
#include "sdk/monetization/max/MaxInterpreterAndroid.h"

#include "platform/vendors/ads/BiddingVendor.h"
#include "sdk/monetization/max/MaxSdkCallbacks.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Platform::Vendors::AdsVendor;
using Format = AdsVendor::Format;

// Rewarded leaves the switch by break and uses the final return, so every path returns a
// reference. Without a default case, compilers can warn when a new format isn't handled.
MaxSdkCallbacks::FormatEvents& EventsOf(Format format) {
    switch (format) {
        case Format::Banner: return MaxSdkCallbacks::Banner();
        case Format::Interstitial: return MaxSdkCallbacks::Interstitial();
        case Format::Rewarded: break;
    }
    return MaxSdkCallbacks::Rewarded();
}

// Fills AdInfo by position, so the order here must match its declaration. Several neighbours are
// strings, and swapping two of them would still compile.
MaxSdkCallbacks::AdInfo InfoOf(const AdsVendor::LoadedAd& ad) {
    return {ad.unit,        ad.format,  ad.network,          ad.networkPlacement, ad.placement,   ad.creativeId,
            ad.revenue,     ad.revenuePrecision, ad.latencyMillis, ad.waterfallName, ad.waterfallTest};
}

// One of the SDK's ad events handed on under the member of MaxSdkCallbacks::Listeners.
AdsVendor::AdEvent Forward(Format format, MaxSdkCallbacks::AdEvent MaxSdkCallbacks::Listeners::*member) {
    // Captures only the format and the member pointer, so the listener doesn't depend on any
    // interpreter object.
    return [format, member](const std::string& unit, const AdsVendor::LoadedAd& ad) {
        // A local whose address is handed on: the pointer is valid only until this lambda returns,
        // so a listener that needs the data later must copy it.
        const MaxSdkCallbacks::AdInfo info = InfoOf(ad);
        EventsOf(format).Raise(member, unit, &info);
    };
}

// Builds the whole listener set for one format. Forward fits the events that carry just a unit and
// an ad; the two failures also carry an error and are written out.
AdsVendor::Listeners ForwardAll(Format format) {
    using L = MaxSdkCallbacks::Listeners;
    AdsVendor::Listeners listeners;
    listeners.loaded = Forward(format, &L::OnAdLoadedEvent);
    // A failed load has no ad to describe, so listeners get the unit and the error only.
    listeners.loadFailed = [format](const std::string& unit, const AdsVendor::ErrorInfo& error) {
        EventsOf(format).Raise(&L::OnAdLoadFailedEvent, unit, MaxSdkCallbacks::ErrorInfo{error.message, error.waterfallInfo});
    };
    listeners.displayed = Forward(format, &L::OnAdDisplayedEvent);
    // Here an ad was loaded but could not be displayed, so both the error and the ad's info are
    // passed.
    listeners.displayFailed = [format](const std::string& unit, const AdsVendor::ErrorInfo& error,
                                       const AdsVendor::LoadedAd& ad) {
        const MaxSdkCallbacks::AdInfo info = InfoOf(ad);
        EventsOf(format).Raise(&L::OnAdDisplayFailedEvent, unit,
                               MaxSdkCallbacks::ErrorInfo{error.message, error.waterfallInfo}, &info);
    };
    listeners.clicked = Forward(format, &L::OnAdClickedEvent);
    listeners.hidden = Forward(format, &L::OnAdHiddenEvent);
    // Raised with the same unit and ad info as the other events; nothing about a reward's size is
    // added.
    listeners.reward = Forward(format, &L::OnAdReceivedRewardEvent);
    listeners.revenuePaid = Forward(format, &L::OnAdRevenuePaidEvent);
    listeners.expanded = Forward(format, &L::OnAdExpandedEvent);
    listeners.collapsed = Forward(format, &L::OnAdCollapsedEvent);
    return listeners;
}

// What the SDK receives as a local extra parameter's value.
nlohmann::ordered_json ValueOf(const std::any& value) {
    // The pointer form of any_cast gives null on another type instead of throwing, which lets the
    // types be tried in turn. The match is exact: a std::string "abc" becomes the JSON string
    // "abc", but a const char* or an int 5 becomes "object", and an empty any becomes JSON null.
    if (const auto* bid = std::any_cast<Platform::Vendors::BiddingVendor::Bid>(&value)) return bid->ToJson();
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    return value.has_value() ? nlohmann::ordered_json("object") : nlohmann::ordered_json();
}

// The SDK's state lives in this shared instance; an interpreter itself holds nothing but its
// subscription ids.
AdsVendor& Sdk() { return AdsVendor::Instance(); }
}  // namespace

// Subscribes before InitializeSdk can be called on this object, so events are forwarded from the
// start. Each id is stored at its format's numeric value, so the order of the list doesn't decide
// the slot.
MaxInterpreterAndroid::MaxInterpreterAndroid() {
    for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner})
        _subscriptions[static_cast<int>(format)] = Sdk().Subscribe(format, ForwardAll(format));
}

MaxInterpreterAndroid::~MaxInterpreterAndroid() {
    // Relies on the constructor having filled every slot; a format added to the array but not to
    // that list would leave a default id here.
    for (const auto id : _subscriptions) Sdk().Unsubscribe(id);
}

void MaxInterpreterAndroid::SetHasUserConsent(bool consent) { Sdk().SetHasUserConsent(consent); }
void MaxInterpreterAndroid::SetSdkKey(const std::string& sdkKey) { Sdk().SetSdkKey(sdkKey); }
void MaxInterpreterAndroid::SetMuted(bool muted) { Sdk().SetMuted(muted); }

// The unit list isn't used. Completion is announced through MaxSdkCallbacks, where the
// controllers' initialization listeners wait, and the callback captures nothing, so it doesn't
// need this object to be alive.
void MaxInterpreterAndroid::InitializeSdk(const std::vector<std::string>&) {
    Sdk().Initialize([] { MaxSdkCallbacks::RaiseSdkInitialized(); });
}

bool MaxInterpreterAndroid::IsInitialized() const { return Sdk().IsInitialized(); }
void MaxInterpreterAndroid::SetCreativeDebuggerEnabled(bool enabled) { Sdk().SetCreativeDebuggerEnabled(enabled); }
void MaxInterpreterAndroid::SetVerboseLogging(bool enabled) { Sdk().SetVerboseLogging(enabled); }
void MaxInterpreterAndroid::OpenTestPanel() { Sdk().OpenTestPanel(); }
// Applies to the SDK as a whole, unlike the banner, interstitial and rewarded setters, which name
// a unit.
void MaxInterpreterAndroid::SetExtraParameter(const std::string& key, const std::string& value) {
    Sdk().SetExtraParameter(key, value);
}

// The position argument is unnamed and not read: this overload places the banner at the bottom
// centre. Other places go through the x and y overload.
void MaxInterpreterAndroid::CreateBanner(const std::string& adUnitIdentifier, BannerPosition,
                                         const std::string& placement) {
    Sdk().CreateBanner(adUnitIdentifier, AdsVendor::BottomCenter, placement);
}

void MaxInterpreterAndroid::CreateBanner(const std::string& adUnitIdentifier, float x, float y,
                                         const std::string& placement) {
    Sdk().CreateBanner(adUnitIdentifier, x, y, placement);
}

void MaxInterpreterAndroid::DestroyBanner(const std::string& adUnitIdentifier) { Sdk().DestroyBanner(adUnitIdentifier); }
void MaxInterpreterAndroid::LoadBanner(const std::string& adUnitIdentifier) { Sdk().LoadBanner(adUnitIdentifier); }
void MaxInterpreterAndroid::ShowBanner(const std::string& adUnitIdentifier) { Sdk().ShowBanner(adUnitIdentifier); }
void MaxInterpreterAndroid::HideBanner(const std::string& adUnitIdentifier) { Sdk().HideBanner(adUnitIdentifier); }
void MaxInterpreterAndroid::SetBannerWidth(const std::string& adUnitIdentifier, int width) {
    Sdk().SetBannerWidth(adUnitIdentifier, width);
}
void MaxInterpreterAndroid::SetBannerAutoRefresh(const std::string& adUnitIdentifier, bool enabled) {
    Sdk().SetBannerAutoRefresh(adUnitIdentifier, enabled);
}

// SetParameter takes no format, so banner, interstitial and rewarded units all share this one SDK
// call and are told apart by unit id alone.
void MaxInterpreterAndroid::SetBannerExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                    const std::string& value) {
    Sdk().SetParameter(adUnitIdentifier, key, value);
}

// Unlike SetParameter, the local variant needs the format, and the value is turned into JSON by
// ValueOf before it reaches the SDK.
void MaxInterpreterAndroid::SetBannerLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                         const std::any& value) {
    Sdk().SetLocalParameter(Format::Banner, adUnitIdentifier, key, ValueOf(value));
}

// The Format given here and in the load and show below must stay the same one, as it also decides
// which event set the results are raised on.
bool MaxInterpreterAndroid::IsInterstitialReady(const std::string& adUnitIdentifier) {
    return Sdk().IsReady(Format::Interstitial, adUnitIdentifier);
}

void MaxInterpreterAndroid::LoadInterstitial(const std::string& adUnitIdentifier) {
    Sdk().Load(Format::Interstitial, adUnitIdentifier);
}

void MaxInterpreterAndroid::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                                             const std::string& customData) {
    Sdk().Show(Format::Interstitial, adUnitIdentifier, placement, customData);
}

void MaxInterpreterAndroid::SetInterstitialExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                          const std::string& value) {
    Sdk().SetParameter(adUnitIdentifier, key, value);
}

// A header-bidding answer for an interstitial arrives here as a Bid inside the any, through the
// setter named in the format's MaxFullscreenFormat.
void MaxInterpreterAndroid::SetInterstitialLocalExtraParameter(const std::string& adUnitIdentifier,
                                                               const std::string& key, const std::any& value) {
    Sdk().SetLocalParameter(Format::Interstitial, adUnitIdentifier, key, ValueOf(value));
}

// The rewarded calls mirror the interstitial ones with Format::Rewarded; their events come out of
// MaxSdkCallbacks::Rewarded().
bool MaxInterpreterAndroid::IsRewardedAdReady(const std::string& adUnitIdentifier) {
    return Sdk().IsReady(Format::Rewarded, adUnitIdentifier);
}

void MaxInterpreterAndroid::LoadRewardedAd(const std::string& adUnitIdentifier) {
    Sdk().Load(Format::Rewarded, adUnitIdentifier);
}

void MaxInterpreterAndroid::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                                           const std::string& customData) {
    Sdk().Show(Format::Rewarded, adUnitIdentifier, placement, customData);
}

void MaxInterpreterAndroid::SetRewardedAdExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                                        const std::string& value) {
    Sdk().SetParameter(adUnitIdentifier, key, value);
}

void MaxInterpreterAndroid::SetRewardedAdLocalExtraParameter(const std::string& adUnitIdentifier,
                                                             const std::string& key, const std::any& value) {
    Sdk().SetLocalParameter(Format::Rewarded, adUnitIdentifier, key, ValueOf(value));
}

float MaxInterpreterAndroid::GetScreenDensity() const { return Sdk().ScreenDensity(); }
bool MaxInterpreterAndroid::IsTablet() const { return Sdk().IsTablet(); }
// The height comes from the SDK for the given width, so callers shouldn't assume a fixed banner
// height.
float MaxInterpreterAndroid::GetAdaptiveBannerHeight(float width) const { return Sdk().AdaptiveBannerHeight(width); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
