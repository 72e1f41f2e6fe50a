/*
 * Starts the mediation SDK and carries its results to the controllers and the revenue services.
 * InitializeSDK hands the vendor a callback that queues the completion for the main thread, where
 * the flag is set and the listeners waiting in a static list are run. Until then, making a
 * controller also moves the manager's own listener back to the end of that list. Once ads load,
 * the price estimate is read from the vendor's response, and paid impressions are reported to
 * analytics and attribution.
 */
#include "sdk/monetization/admob/AdmobAdManager.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/lang/FloatText.h"
#include "platform/lang/NumberParse.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/monetization/Mediations.h"
#include "sdk/monetization/admob/AdmobBannerController.h"
#include "sdk/monetization/admob/AdmobInterstitialController.h"
#include "sdk/monetization/admob/AdmobRewardedController.h"

namespace Velmo::Ostrel::Monetization::Internal::Admob {

namespace {
using Core::Internal::Tag;
using GameData::EventParam;
using Tools::Internal::Action;
using Tools::Internal::ListenerControlExtensions;

const char* StateName(AdmobAdManager::Vendor::AdapterState state) {
    return state == AdmobAdManager::Vendor::AdapterState::Ready ? "Ready" : "NotReady";
}

// Whether a text can begin a finite number of any style: a blank, a sign, a parenthesis, a
// separator, a digit or the currency sign's first byte. Most waterfall names end in a word, which
// is turned away here without a parse.
bool MayBeNumber(std::string_view text) {
    if (text.empty()) return false;
    // Read as unsigned because a plain char may be signed, and a byte of 0xC2 would then be
    // negative and fail the comparison below.
    const unsigned char first = static_cast<unsigned char>(text.front());
    return (first >= '0' && first <= '9') || first == '.' || first == ',' || first == '+' || first == '-' ||
           first == '(' || first == ' ' || (first >= '\t' && first <= '\r') || first == 0xC2;
}

// The eCPM an instance name ends in ("Source_WF_12.5"): the part after its last "_".
std::optional<double> EcpmOfInstanceName(std::string_view name) {
    const std::size_t cut = name.rfind('_');
    // "Source_WF_12.5" leaves "12.5", while "Source_WF_default" is turned away by its "d". A name
    // ending in "_" leaves an empty text, which MayBeNumber rejects as well.
    if (cut == std::string_view::npos || !MayBeNumber(name.substr(cut + 1))) return std::nullopt;
    const std::optional<double> value =
        Platform::NumberParse::TryParseDouble(name.substr(cut + 1), Platform::NumberStyles::Any);
    // "Infinity" or "NaN" names no price and would spoil the revenue totals.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}
}  // namespace

AdmobAdManager::AdmobAdManager()
    : _startListener("DeactivateReplacedControllers", [this] { DeactivateReplacedControllers(); }) {}

// The list is static and outlives the manager, while the listener captures this; it has to leave
// the list before the object is gone.
AdmobAdManager::~AdmobAdManager() { _OnSdkInitialized.Remove(_startListener); }

void AdmobAdManager::InitializeSDK() {
    if (InitInvoked) return;
    // Set before the vendor is called, so a repeated call returns above even while the start is
    // still running.
    InitInvoked = true;
    Vendor& vendor = Vendor::Instance();
    Vendor::RequestConfiguration configuration;
    configuration.TagForChildDirectedTreatment = Vendor::Tag::Unspecified;
    configuration.TagForUnderAgeOfConsent = Vendor::Tag::Unspecified;
    // The configuration is handed over before Initialize, so it is in place when the SDK starts.
    vendor.SetRequestConfiguration(configuration);
    Core::Log::InfoSilent(Tag::ADS, "AdMob SDK initialization invoked.");
    KeepStartListenerLast();
    vendor.Initialize([](const Vendor::InitializationStatus& status) {
        // The SDK completes on its own thread; the flag and the listeners belong to the main one.
        Tools::Misc::MainThreadDispatcher::Enqueue(
            Action("OnInitializationComplete", [status] { OnInitializationComplete(status); }));
    });
}

void AdmobAdManager::OnInitializationComplete(const Vendor::InitializationStatus& status) {
    // Set before the listeners run: one that adds a further listener gets it called at once,
    // instead of leaving it in a list that has already been taken.
    _Initialized = true;
    // The listeners run from a copy and the list is emptied first, so changes they make to the
    // list do not disturb the loop, and none stays behind for a second call.
    const ::Platform::ListenerList<> listeners = _OnSdkInitialized;
    _OnSdkInitialized.Clear();
    ListenerControlExtensions::SafeInvoke(listeners);
    for (const auto& [adapter, state] : status)
        Core::Log::InfoSilent(Tag::ADS, "AdMob adapter " + adapter + ": " + StateName(state));
}

void AdmobAdManager::AddSdkInitializedListener(const Action& listener) {
    // After the start the list is not run again, so a listener stored now would wait forever.
    if (_Initialized) {
        ListenerControlExtensions::SafeInvoke(listener);
        return;
    }
    _OnSdkInitialized.Add(listener);
}

void AdmobAdManager::RemoveSdkInitializedListener(const Action& listener) { _OnSdkInitialized.Remove(listener); }

void AdmobAdManager::KeepStartListenerLast() {
    if (_Initialized) return;
    // Removing and adding again moves the listener to the end: with the order start, banner it
    // becomes banner, start. The removal also keeps it from standing in the list twice.
    _OnSdkInitialized.Remove(_startListener);
    // Controllers a gate replaced meanwhile are deactivated again once theirs have run.
    _OnSdkInitialized.Add(_startListener);
}

bool AdmobAdManager::ActivateBannerComponent() {
    auto controller = std::make_unique<AdmobBannerController>();
    // The ad unit is chosen before the base receives the controller, so a load begun from there
    // already has its id.
    controller->RefreshAdUnitIds();
    SetBannerComponent(std::move(controller));
    // Has to follow the hand-over above, which can add the new controller's own start listener to
    // the list.
    KeepStartListenerLast();
    return true;
}

bool AdmobAdManager::ActivateInterstitialComponent() {
    auto controller = std::make_unique<AdmobInterstitialController>();
    controller->RefreshAdUnitIds();
    SetInterstitialComponent(std::move(controller));
    KeepStartListenerLast();
    return true;
}

bool AdmobAdManager::ActivateRewardedVideoComponent() {
    auto controller = std::make_unique<AdmobRewardedController>();
    controller->RefreshAdUnitIds();
    SetRewardedVideoComponent(std::move(controller));
    KeepStartListenerLast();
    return true;
}

void AdmobAdManager::OpenTestPanel() {
    Vendor::Instance().OpenAdInspector([](const std::optional<Vendor::AdError>& error) {
        if (error) Core::Log::Error(Tag::ADS, "Failed to open AdMob Ad Inspector: " + error->Message);
    });
}

AdmobLoadInfo AdmobAdManager::GetLoadInfoFromResponse(const Vendor::ResponseInfo* response) {
    // The order of the tests matters: the second one dereferences the response and may run only
    // when the first found it present.
    const char* missing = !response                             ? "ResponseInfo"
                          : !response->LoadedAdapterResponseInfo ? "AdapterResponseInfo"
                                                                 : nullptr;
    if (missing) {
        Core::Log::Error(Tag::ADS, std::string("AdMob ") + missing + " is null, cannot extract load info.");
        // The numbers are 0, so a paid event that falls back on this estimate counts as no
        // revenue.
        return AdmobLoadInfo{"unknown", "unknown", 0, 0, std::string()};
    }
    // The network and creative come from the adapter that served the ad; the price below comes
    // from the whole waterfall, so the two may name different instances.
    const Vendor::AdapterResponseInfo& served = *response->LoadedAdapterResponseInfo;
    AdmobLoadInfo info;
    info.NetworkName = served.AdSourceName;
    info.CreativeId = served.AdSourceInstanceId;
    info.LatencyMillis = served.LatencyMillis;
    const std::vector<Vendor::AdapterResponseInfo>& adapters = response->AdapterResponses;
    // Walks from the end and stops at the first price found. With "A_WF_20", "B_WF_12.5",
    // "C_default" it skips C, takes 12.5 from B as revenue 0.0125, and does not look at A. If no
    // name holds a price, revenue and placement keep the record's initial values.
    for (auto adapter = adapters.rbegin(); adapter != adapters.rend(); ++adapter) {
        const std::optional<double> ecpm = EcpmOfInstanceName(adapter->AdSourceInstanceName);
        if (!ecpm) continue;
        info.Revenue = *ecpm / 1000.0;
        info.PlacementName = adapter->AdSourceInstanceName;
        break;
    }
    // The level is tested first so that the message is not put together for nothing at each load.
    if (Core::Log::CompareLevel(Core::LogLevel::Verbose))
        Core::Log::Any(Tag::ADS, "AdMob ad revenue parsed from placement name: " + info.PlacementName +
                                     " | Revenue: " + Platform::FloatText::ToString(info.Revenue));
    return info;
}

void AdmobAdManager::LogRevenueEvents(double revenue, const std::string& currency, const std::string& precision,
                                      const std::string& adUnitId, const std::string& networkName,
                                      const std::string& adFormat) {
    // One branch is a temporary, so the conditional yields a new string in both cases; binding it
    // to a const reference keeps it alive to the end of the function.
    const std::string& network = networkName.empty() ? std::string("unknown") : networkName;
    // The revenue is for one impression, not per thousand: callers divide an eCPM by 1000 before
    // they pass it.
    GameData::Analytics::LogEvent("Ad_Revenue", {EventParam("ad_platform", AdPlatform), EventParam("ad_source", network),
                                                 EventParam("ad_unit_name", adUnitId), EventParam("ad_format", adFormat),
                                                 EventParam("value", revenue), EventParam("currency", currency),
                                                 EventParam("precision", precision)});
    GameData::Analytics::LogAdImpressionEvent(AdPlatform, network, adUnitId, adFormat, revenue, currency);
    const GameData::LocationData location = GameData::GeoLocation::GetLocationData();
    GameData::AppsFlyer::Service::ExtraParams extras;
    if (location.IsIPBased) extras.emplace_back("Country", location.CountryCode);
    GameData::AppsFlyer::LogAdRevenue(network, Mediations::Admob, revenue, currency, extras);
}

void AdmobAdManager::ResetForTests() {
    // Flag and list are static and would otherwise carry over from one test to the next.
    _Initialized = false;
    _OnSdkInitialized.Clear();
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Admob
