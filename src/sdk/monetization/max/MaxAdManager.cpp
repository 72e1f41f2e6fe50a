/*
 * Connects the mediation SDK's events to the revenue and test records and hands out the
 * controllers. The constructor reads the stored waterfall tests and fetches both interpreters;
 * InitializeSDK then starts the SDK and registers the listeners, which feed paid impressions to
 * the two tracking methods and loaded ads to the waterfall check. The activation methods build
 * controllers on the same interpreters. Each activation, like InitializeSDK, moves the manager's
 * start listener back to the end, an order the clean-up of replaced controllers depends on.
 */
#include "sdk/monetization/max/MaxAdManager.h"

#include <exception>
#include <optional>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/MediationModuleReflectionHelper.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/internal/BaseRewardedController.h"
#include "sdk/monetization/max/MaxBannerController.h"
#include "sdk/monetization/max/MaxInterstitialController.h"
#include "sdk/monetization/max/MaxReflectionHelper.h"
#include "sdk/monetization/max/MaxRewardedController.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
using Core::Internal::Tag;
using GameData::EventParam;
using Platform::PlayerPrefs;
using WaterfallMap = std::map<std::string, std::string>;

constexpr const char* Usd = "USD";

// A stored record that is no JSON object of texts reads as none.
std::optional<WaterfallMap> ReadWaterfallRecord(const std::string& text) {
    // A standard exception from any step in here, not just the parsing, ends as nullopt, so a
    // damaged preference does not stop the manager's constructor.
    try {
        const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(text);
        if (tree.Kind() != Tools::JsonKind::Object) return std::nullopt;
        WaterfallMap map;
        for (const auto& [name, value] : tree.DictValue()) {
            // One value of another kind discards the whole record, not just its entry:
            // {"a":"x","b":1} gives nullopt, and "a" is lost with "b".
            if (value.Kind() != Tools::JsonKind::Text) return std::nullopt;
            map.emplace(name, value.StringValue());
        }
        return map;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Labels revenue that arrives through the interstitial events. The type is read when the revenue
// arrives, so it reflects the full-screen ad last shown at that moment.
std::string FullscreenFormat() {
    return Ads::LastShownFullscreenAdType == AdType::RewardedInter ? "RewardedInter" : "Fullscreen";
}
}  // namespace

// Has keys for these three types only; at() throws std::out_of_range for another one, such as
// RewardedInter. Changing a key abandons the record stored under the old one, and its tests would
// be reported again.
const std::string& MaxAdManager::PrefKey(AdType adType) {
    static const std::map<AdType, std::string> keys = {{AdType::Banner, "OST.Banner.MaxWaterfallTest"},
                                                       {AdType::Inter, "OST.Inter.MaxWaterfallTest"},
                                                       {AdType::Rewarded, "OST.Rewarded.MaxWaterfallTest"}};
    return keys.at(adType);
}

MaxAdManager::MaxAdManager() {
    // Without the stored records every known test would look new after a restart and be reported
    // again.
    for (const AdType type : {AdType::Banner, AdType::Inter, AdType::Rewarded}) InitializeTestData(type);
    _instance = MaxReflectionHelper::GetServiceInstance<BaseMaxInterpreter>();
    _amazonInstance = MediationModuleReflectionHelper::GetServiceInstance<BaseAmazonInterpreter>();
    // This flag is static and MaxAdUnits::PickUnit reads it while a controller builds its unit
    // list, so it has to be set before the activation methods make the controllers.
    UseTestAdUnits = GameData::RemoteConfigManager::GetBoolValue("OST_max_use_test_ad_units", false);
}

// The event lists are not owned by the manager, and several of its listeners capture this; left
// registered, they would be called on a destroyed object.
MaxAdManager::~MaxAdManager() {
    for (const auto& [events, id] : _callbacks) events->Remove(id);
    MaxSdkCallbacks::RemoveSdkInitializedListener(_startListener);
}

void MaxAdManager::InitializeTestData(AdType adType) {
    // A preference that was never written yields "{}", which reads as an empty map and so causes
    // no warning.
    const std::string text = PlayerPrefs::GetString(PrefKey(adType), "{}");
    std::optional<WaterfallMap> map = ReadWaterfallRecord(text);
    if (!map) {
        Core::Log::Warning(Tag::ADS, "The stored waterfall tests of " + AdTypeName(adType) +
                                         " cannot be read and start empty: " + text);
        map.emplace();
    }
    _waterfallTestDataDict[adType] = std::move(*map);
}

void MaxAdManager::InitializeSDK() {
    if (InitInvoked) return;
    // Set before the SDK calls, so a repeated call, even one made from within them, returns early
    // and cannot register the listeners twice, which would double the revenue records.
    InitInvoked = true;
    _instance->SetHasUserConsent(Privacy::GdprManager::GetStatus() != Privacy::ConsentStatus::Denied);
    _instance->SetSdkKey(Core::OstrelData::Instance().ApplovinSDKKey);
    _instance->InitializeSdk();
    _instance->SetMuted(GameData::RemoteConfigManager::GetBoolValue("OST_max_ads_muted", true));
    _instance->SetExtraParameter("enable_autorotate_crash_fix", "true");
    if (Admin::SuperUser::IsActive()) {
        _instance->SetCreativeDebuggerEnabled(true);
        _instance->SetVerboseLogging(true);
    }
    RegisterCallbacks();
    KeepStartListenerLast();
    // A standard exception from the app id lookup or the header-bidding start is logged and stops
    // here, so the mediation SDK set up above carries on without bids. An empty id skips the
    // start.
    try {
        const std::string appId = Core::OstrelData::GetAmazonAppId();
        if (!appId.empty()) _amazonInstance->Initialize(appId);
    } catch (const std::exception& e) {
        Core::Log::Error(Tag::ADS, std::string("Failed to initialize Amazon Max SDK: ") + e.what());
    }
    Core::Log::InfoSilent(Tag::ADS, "Max SDK is initialized.");
}

// Gives each format three separate listeners: its own revenue record, the common revenue records
// and the waterfall check. A paid banner impression therefore reaches both
// OnFormatImpressionTracked and OnImpressionTracked, while a loaded banner reaches only
// CheckNewWaterfallTest.
void MaxAdManager::RegisterCallbacks() {
    using L = MaxSdkCallbacks::Listeners;
    const auto add = [this](MaxSdkCallbacks::FormatEvents& events, L listeners) {
        // The id is kept with its event list because the destructor needs both to remove the
        // listener; three formats with three listeners make nine entries.
        _callbacks.emplace_back(&events, events.Add(std::move(listeners)));
    };
    const auto formatRevenue = [this](AdType type) {
        L listeners;
        listeners.OnAdRevenuePaidEvent = [this, type](const std::string&, const MaxSdkCallbacks::AdInfo* info) {
            OnFormatImpressionTracked(type, info);
        };
        return listeners;
    };
    const auto commonRevenue = [] {
        L listeners;
        listeners.OnAdRevenuePaidEvent = [](const std::string&, const MaxSdkCallbacks::AdInfo* info) {
            OnImpressionTracked(info);
        };
        return listeners;
    };
    const auto loaded = [this](AdType type) {
        L listeners;
        listeners.OnAdLoadedEvent = [this, type](const std::string&, const MaxSdkCallbacks::AdInfo* info) {
            if (info) CheckNewWaterfallTest(type, info->WaterfallName, info->WaterfallTestName);
        };
        return listeners;
    };
    const std::pair<AdType, MaxSdkCallbacks::FormatEvents*> formats[] = {
        {AdType::Banner, &MaxSdkCallbacks::Banner()},
        {AdType::Inter, &MaxSdkCallbacks::Interstitial()},
        {AdType::Rewarded, &MaxSdkCallbacks::Rewarded()}};
    for (const auto& [type, events] : formats) {
        add(*events, formatRevenue(type));
        add(*events, commonRevenue());
        add(*events, loaded(type));
    }
}

// Removing and adding again moves the listener behind those added since. Otherwise a controller
// made later could run its start action after DeactivateReplacedControllers, and a replaced one
// could stay active.
void MaxAdManager::KeepStartListenerLast() {
    MaxSdkCallbacks::RemoveSdkInitializedListener(_startListener);
    // Controllers a gate replaced meanwhile are deactivated again once theirs have run.
    _startListener = MaxSdkCallbacks::AddSdkInitializedListener([this] { DeactivateReplacedControllers(); });
}

void MaxAdManager::OnFormatImpressionTracked(AdType adType, const MaxSdkCallbacks::AdInfo* adInfo) {
    if (!adInfo) return;
    Core::Log::InfoSilent(Tag::ADS, [&] { return "Tracked impression with placement name: " + adInfo->Placement; });
    std::vector<EventParam> parameters;
    // Seven common fields, two more for a full-screen ad and the creative id make 10; a banner
    // uses 8.
    parameters.reserve(10);
    parameters.emplace_back("ad_platform", "Max");
    parameters.emplace_back("ad_source", adInfo->NetworkName);
    parameters.emplace_back("ad_unit_name", adInfo->AdUnitIdentifier);
    parameters.emplace_back("ad_format", adType == AdType::Banner  ? std::string("Banner")
                                         : adType == AdType::Inter ? FullscreenFormat()
                                                                   : std::string("Rewarded Ad"));
    parameters.emplace_back("value", adInfo->Revenue);
    parameters.emplace_back("currency", Usd);
    parameters.emplace_back("precision", adInfo->RevenuePrecision);
    if (adType == AdType::Inter) {
        // Screen and reason are not part of the SDK's event. They are static values of the
        // controller class, so the record carries what they hold when the revenue arrives.
        parameters.emplace_back("screen", BaseInterstitialController::ScreenName);
        parameters.emplace_back("reason", BaseInterstitialController::Reason);
    } else if (adType == AdType::Rewarded) {
        parameters.emplace_back("screen", BaseRewardedController::ScreenName);
        parameters.emplace_back("reason", BaseRewardedController::Reason);
    }
    parameters.emplace_back("creative_id", adInfo->CreativeIdentifier);
    // The narrowing to float affects only the social SDK's call; the "value" parameter was built
    // from the revenue as it came.
    LogRevenueEvents(static_cast<float>(adInfo->Revenue), parameters);
}

void MaxAdManager::LogRevenueEvents(float revenue, const std::vector<EventParam>& parameters) {
    GameData::Analytics::LogEvent("Ad_Revenue", parameters);
    GameData::FacebookSDK::LogAdImpression(revenue);
}

// Needs no ad type, as the format comes from the event itself; one static function can serve all
// three formats.
void MaxAdManager::OnImpressionTracked(const MaxSdkCallbacks::AdInfo* adInfo) {
    if (!adInfo) return;
    GameData::Analytics::LogAdImpressionEvent("AppLovin", adInfo->NetworkName, adInfo->AdUnitIdentifier,
                                              adInfo->AdFormat, adInfo->Revenue, Usd);
    GameData::AppsFlyer::LogAdRevenue(adInfo->NetworkName, Mediations::Max, adInfo->Revenue, Usd,
                                      {{"Country", GameData::GeoLocation::GetLocationData().CountryCode}});
}

// Keeps only the latest test of each waterfall. With an empty map, ("W1", "T1") is stored and
// reported, a second ("W1", "T1") returns early, and ("W1", "T2") replaces the entry and is
// reported; a later return to "T1" counts as new again.
void MaxAdManager::CheckNewWaterfallTest(AdType adType, const std::string& waterfallName,
                                         const std::string& waterfallTestName) {
    if (waterfallTestName == "Control") return;
    WaterfallMap& map = _waterfallTestDataDict[adType];
    const auto found = map.find(waterfallName);
    if (found != map.end() && found->second == waterfallTestName) return;
    map[waterfallName] = waterfallTestName;
    // The preference holds all waterfalls of the ad type in one text, so the whole map is written,
    // not just the new entry.
    PlayerPrefs::SetString(PrefKey(adType), Tools::OstrelJson::Serialize(map));
    GameData::Analytics::LogEvent("waterfall_test", {EventParam("ad_format", AdTypeName(adType)),
                                                     EventParam("waterfall_name", waterfallName),
                                                     EventParam("test_name", waterfallTestName)});
    Core::Log::InfoSilent(Tag::ADS, AdTypeName(adType) + " waterfall: " + waterfallName + " test: " + waterfallTestName);
}

bool MaxAdManager::ActivateBannerComponent() {
    SetBannerComponent(std::make_unique<MaxBannerController>(_instance, _amazonInstance));
    // Has to follow the line above: a start listener added while the controller is being installed
    // would otherwise stay behind the manager's own.
    KeepStartListenerLast();
    return true;
}

bool MaxAdManager::ActivateInterstitialComponent() {
    SetInterstitialComponent(std::make_unique<MaxInterstitialController>(_instance, _amazonInstance));
    KeepStartListenerLast();
    return true;
}

bool MaxAdManager::ActivateRewardedVideoComponent() {
    SetRewardedVideoComponent(std::make_unique<MaxRewardedController>(_instance, _amazonInstance));
    KeepStartListenerLast();
    return true;
}

void MaxAdManager::OpenTestPanel() { _instance->OpenTestPanel(); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
