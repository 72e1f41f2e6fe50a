/*
 * Turns the parsed settings JSON into an OstrelData object, overlays the deployment keys and
 * answers the static getters. One field list drives both reads: ReadFields fills the members from
 * the asset, then ApplyKeys runs the same read over the keys resource, so the keys win where both
 * hold a value. Getters that use the asset ask Instance on each call, then pick a field by
 * platform, in some cases also by store, or derive a value from one. A bad asset makes FromJson
 * throw, while a bad keys file costs only its own values.
 */
#include "sdk/core/OstrelData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/resources/Resources.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/SettingsAssetReader.h"
#include "sdk/core/internal/SettingsAssetSlot.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/tools/OstrelJson.h"
#include "platform/lang/AsciiText.h"

namespace Velmo::Ostrel::Core {

using nlohmann::json;

// nlohmann finds this overload by the argument's type, so it has to stay in the namespace that
// encloses OstrelData.
void from_json(const json& value, OstrelData::StrFloatDict& dict) {
    OstrelData::StrFloatDict read;
    // get_ref throws when the value is not an array, and at throws when an entry lacks a member.
    // [{"Key": "a", "Value": 0.5}] gives the one pair ("a", 0.5). Repeated keys are all kept,
    // because entries are appended and not looked up.
    for (const json& entry : value.get_ref<const json::array_t&>())
        read.Entries.emplace_back(entry.at("Key").get<std::string>(), entry.at("Value").get<float>());
    // Assigned only once the whole array has been read, so a bad entry leaves the caller's
    // dictionary as it was.
    dict = std::move(read);
}

void from_json(const json& value, OstrelData::AppRelatedIds& ids) {
    // Goes through the settings reader, so an entry may leave out members, unlike the pairs above,
    // where both are required.
    Internal::SettingsAssetReader reader(value);
    reader.Read("appName", ids.appName);
    reader.Read("iOSbundleId", ids.iOSbundleId);
    reader.Read("androidBundleId", ids.androidBundleId);
    reader.Read("appStoreId", ids.appStoreId);
}

namespace {

// Every field, in declaration order.
#define OSTREL_DATA_FIELDS(FIELD) \
    FIELD(PublisherName) \
    FIELD(ApplicationName) \
    FIELD(PrivacyPolicy) \
    FIELD(AppleAppId) \
    FIELD(AppsflyerInterstitialEventLevels) \
    FIELD(AppsflyerRewardedEventLevels) \
    FIELD(AppsflyerProgressEventLevels) \
    FIELD(AppsflyerDailyProgressEventLevels) \
    FIELD(AppsflyerRevenueEventLevels) \
    FIELD(AppsflyerRevenueWithRewardedEventLevels) \
    FIELD(AppsflyerRecurringRevenueEventLevels) \
    FIELD(AppsflyerEqualizedRevenueEventLevels) \
    FIELD(AppsflyerEqualizedFilteredRevenueEventLevels) \
    FIELD(AppsflyerDevKey) \
    FIELD(FacebookInterstitialEventLevels) \
    FIELD(FacebookRewardedEventLevels) \
    FIELD(FacebookProgressEventLevels) \
    FIELD(FacebookRevenueEventLevels) \
    FIELD(FacebookClientToken) \
    FIELD(FirebaseInterstitialEventLevels) \
    FIELD(FirebaseRewardedEventLevels) \
    FIELD(FirebaseProgressEventLevels) \
    FIELD(FirebaseRecurringProgressEventLevels) \
    FIELD(FirebaseRevenueEventLevels) \
    FIELD(FirebaseRevenueWithRewardedEventLevels) \
    FIELD(FirebaseRecurringRevenueEventLevels) \
    FIELD(FirebaseEqualizedRevenueEventLevels) \
    FIELD(FirebaseEqualizedFilteredRevenueEventLevels) \
    FIELD(FirebaseAndroidAppId) \
    FIELD(FirebaseIOSAppId) \
    FIELD(FirebaseArcadeAppId) \
    FIELD(ApplovinAndroidBannerAdUnitId) \
    FIELD(ApplovinAndroidBannerABTestAdUnitId) \
    FIELD(ApplovinAndroidBannerMultiMediationAdUnitId) \
    FIELD(ApplovinGalaxyBannerAdUnitId) \
    FIELD(ApplovinIOSBannerAdUnitId) \
    FIELD(ApplovinIOSBannerABTestAdUnitId) \
    FIELD(ApplovinIOSBannerMultiMediationAdUnitId) \
    FIELD(ApplovinAndroidInterstitialAdUnitId) \
    FIELD(ApplovinAndroidInterstitialABTestAdUnitId) \
    FIELD(ApplovinAndroidInterstitialMultiMediationAdUnitId) \
    FIELD(ApplovinGalaxyInterstitialAdUnitId) \
    FIELD(ApplovinIOSInterstitialAdUnitId) \
    FIELD(ApplovinIOSInterstitialABTestAdUnitId) \
    FIELD(ApplovinIOSInterstitialMultiMediationAdUnitId) \
    FIELD(ApplovinAndroidRewardedAdUnitId) \
    FIELD(ApplovinAndroidRewardedABTestAdUnitId) \
    FIELD(ApplovinAndroidRewardedMultiMediationAdUnitId) \
    FIELD(ApplovinGalaxyRewardedAdUnitId) \
    FIELD(ApplovinIOSRewardedAdUnitId) \
    FIELD(ApplovinIOSRewardedABTestAdUnitId) \
    FIELD(ApplovinIOSRewardedMultiMediationAdUnitId) \
    FIELD(AmazonAndroidAppId) \
    FIELD(AmazonIOSAppId) \
    FIELD(AmazonAndroidBannerSlotUUID) \
    FIELD(AmazonIOSBannerSlotUUID) \
    FIELD(AmazonAndroidLeaderSlotUUID) \
    FIELD(AmazonIOSLeaderSlotUUID) \
    FIELD(AmazonAndroidVideoInterstitialSlotUUID) \
    FIELD(AmazonIOSVideoInterstitialSlotUUID) \
    FIELD(AmazonAndroidRewardedSlotUUID) \
    FIELD(AmazonIOSRewardedSlotUUID) \
    FIELD(AmazonAndroidLPBannerSlotUUID) \
    FIELD(AmazonIOSLPBannerSlotUUID) \
    FIELD(AmazonAndroidLPVideoInterstitialSlotUUID) \
    FIELD(AmazonIOSLPVideoInterstitialSlotUUID) \
    FIELD(AmazonAndroidLPRewardedSlotUUID) \
    FIELD(AmazonIOSLPRewardedSlotUUID) \
    FIELD(AdMobAndroidAppId) \
    FIELD(AdMobIOSAppId) \
    FIELD(AdMobAndroidBannerAdUnitId) \
    FIELD(AdMobAndroidBannerMultiMediationAdUnitId) \
    FIELD(AdMobIOSBannerAdUnitId) \
    FIELD(AdMobIOSBannerMultiMediationAdUnitId) \
    FIELD(AdMobAndroidInterstitialAdUnitId) \
    FIELD(AdMobAndroidInterstitialMultiMediationAdUnitId) \
    FIELD(AdMobIOSInterstitialAdUnitId) \
    FIELD(AdMobIOSInterstitialMultiMediationAdUnitId) \
    FIELD(AdMobAndroidRewardedAdUnitId) \
    FIELD(AdMobAndroidRewardedMultiMediationAdUnitId) \
    FIELD(AdMobIOSRewardedAdUnitId) \
    FIELD(AdMobIOSRewardedMultiMediationAdUnitId) \
    FIELD(LevelPlayAndroidAppId) \
    FIELD(LevelPlayIOSAppId) \
    FIELD(ApplovinSDKKey) \
    FIELD(IronsourceMediationKey) \
    FIELD(ZendeskURL) \
    FIELD(ZendeskAppID) \
    FIELD(ZendeskClientID) \
    FIELD(RussianStoreShopID) \
    FIELD(RussianStoreSecretKey) \
    FIELD(SKAdNetworkRevenueLevels) \
    FIELD(SKAdNetworkIAPRevenueThreshold) \
    FIELD(SKAdNetworkProgressThreshold) \
    FIELD(IsSKANActive) \
    FIELD(DidomiApiKey) \
    FIELD(DidomiNoticeId) \
    FIELD(AllAppRelatedIds) \
    FIELD(RevenueEqualizerFactors) \
    FIELD(FilteredRevenueEqualizerFactors) \
    FIELD(ProgressiveReportLevels) \
    FIELD(EarlyClassRewardedLevels) \
    FIELD(RevenueCatAPIKeyApple) \
    FIELD(RevenueCatAPIKeyGoogle) \
    FIELD(RevenueCatAPIKeyAmazon) \
    FIELD(GooglePlayGamesAppId)

// Every platform other than Android counts as the iPhone side in the choices below, desktop and
// editor runs included.
bool OnAndroid() { return Platform::Application::Platform() == Platform::RuntimePlatform::Android; }

// Returns a reference to one of its arguments, so both must outlive the use of the result. The
// getters pass fields of the instance and copy the chosen one into the string they return.
const std::string& ByPlatform(const std::string& android, const std::string& iPhone) {
    return OnAndroid() ? android : iPhone;
}

// The main mediation's rule: the phone maker's store has one unit per kind.
std::string Applovin(const std::string& android, const std::string& galaxy, const std::string& iPhone) {
    // Decided before the store is asked, so the store has no influence off Android.
    if (!OnAndroid()) return iPhone;
    return ResourceData::GetStore() == Store::Samsung ? galaxy : android;
}

// The keys file is secret: only its name is ever reported, never its text or a parser's message
// (which may quote it).
void ApplyKeys(OstrelData& data) {
    // Runs on an object the asset has already filled. Whatever fails in here ends in the catch
    // below, so a bad keys file never stops the settings from loading.
    std::optional<std::string> text;
    try {
        text = Platform::Resources::LoadText(OstrelData::KeysResource);
        // Having no keys file is an ordinary case: the asset's values stay and nothing is logged.
        if (!text) return;
        const json keys = json::parse(*text);
        OstrelData scratch;
        scratch.ReadFields(keys);  // a bad member fails here, before the asset changes
        // Repeats a read that has just succeeded on the scratch object. Members absent from the
        // keys file keep the asset's value: a file naming only DidomiApiKey changes that one
        // field.
        data.ReadFields(keys);
    } catch (...) {
        Platform::Debug::LogError(fmt::format("The SDK's keys file {0} could not be read; the shipped values stay.",
                                              OstrelData::KeysResource));
    }
}

// The text before the first blank, in lower case (ASCII letters; the invariant rule for them).
std::string FirstWordLowerCase(const std::string& text) {
    // Without a blank, find returns npos and substr takes the whole text. "Big Red Fox" gives
    // "big", and "Fox" gives "fox". Only the space character ends the word, so a tab would stay
    // part of it.
    return Platform::AsciiText::ToLower(std::string_view(text).substr(0, text.find(' ')));
}

// Holds the one slot behind Instance, made on the first call.
Internal::SettingsAssetSlot<OstrelData>& Slot() {
    static Internal::SettingsAssetSlot<OstrelData> slot("OstrelData", "OstrelData.json");
    return slot;
}

}  // namespace

// Fills the members in list order and does not roll back: when one read throws, the earlier fields
// already have their new values. That is why ApplyKeys tries the keys on a scratch object first.
void OstrelData::ReadFields(const json& json) {
    Internal::SettingsAssetReader reader(json);
// The one name serves as both JSON key and member, so PublisherName becomes
// reader.Read("PublisherName", PublisherName). A field missing from the list above would compile
// but keep its default whatever the JSON says.
#define OSTREL_READ_FIELD(name) reader.Read(#name, name);
    OSTREL_DATA_FIELDS(OSTREL_READ_FIELD)
#undef OSTREL_READ_FIELD
}

// The asset must be read before the keys; in the other order the asset's values would overwrite
// them. An exception from ReadFields goes to the caller, and the unfinished object is released.
std::shared_ptr<OstrelData> OstrelData::FromJson(const json& json) {
    auto data = std::make_shared<OstrelData>();
    data->SetName("OstrelData");
    data->ReadFields(json);
    ApplyKeys(*data);
    return data;
}

// The getters below return copies, not references into this object, so their results stay valid if
// the instance is later replaced.
const OstrelData& OstrelData::Instance() { return Slot().Get(); }

// Kind and Variant are pasted into both the getter's name and the field names. The Galaxy field
// takes the kind alone: on Android with the Samsung store, GetApplovinBannerABTestAdUnit returns
// ApplovinGalaxyBannerAdUnitId, the same unit as the plain banner getter.
#define OSTREL_APPLOVIN(Kind, Variant)                                                              \
    std::string OstrelData::GetApplovin##Kind##Variant##AdUnit() {                                  \
        const OstrelData& data = Instance();                                                        \
        return Applovin(data.ApplovinAndroid##Kind##Variant##AdUnitId, data.ApplovinGalaxy##Kind##AdUnitId, \
                        data.ApplovinIOS##Kind##Variant##AdUnitId);                                 \
    }
// An empty Variant pastes nothing, which yields GetApplovinBannerAdUnit and the fields without a
// variant in their names.
OSTREL_APPLOVIN(Banner, )
OSTREL_APPLOVIN(Banner, ABTest)
OSTREL_APPLOVIN(Banner, MultiMediation)
OSTREL_APPLOVIN(Interstitial, )
OSTREL_APPLOVIN(Interstitial, ABTest)
OSTREL_APPLOVIN(Interstitial, MultiMediation)
OSTREL_APPLOVIN(Rewarded, )
OSTREL_APPLOVIN(Rewarded, ABTest)
OSTREL_APPLOVIN(Rewarded, MultiMediation)
#undef OSTREL_APPLOVIN

#define OSTREL_BY_PLATFORM(getter, android, iPhone) \
    std::string OstrelData::getter() { return ByPlatform(Instance().android, Instance().iPhone); }
OSTREL_BY_PLATFORM(GetAmazonAppId, AmazonAndroidAppId, AmazonIOSAppId)
OSTREL_BY_PLATFORM(GetAmazonMaxBannerSlotUUID, AmazonAndroidBannerSlotUUID, AmazonIOSBannerSlotUUID)
OSTREL_BY_PLATFORM(GetAmazonMaxLeaderSlotUUID, AmazonAndroidLeaderSlotUUID, AmazonIOSLeaderSlotUUID)
OSTREL_BY_PLATFORM(GetAmazonMaxVideoInterstitialSlotUUID, AmazonAndroidVideoInterstitialSlotUUID,
                   AmazonIOSVideoInterstitialSlotUUID)
OSTREL_BY_PLATFORM(GetAmazonMaxRewardedSlotUUID, AmazonAndroidRewardedSlotUUID, AmazonIOSRewardedSlotUUID)
OSTREL_BY_PLATFORM(GetAmazonLevelPlayBannerSlotUUID, AmazonAndroidLPBannerSlotUUID, AmazonIOSLPBannerSlotUUID)
OSTREL_BY_PLATFORM(GetAmazonLevelPlayVideoInterstitialSlotUUID, AmazonAndroidLPVideoInterstitialSlotUUID,
                   AmazonIOSLPVideoInterstitialSlotUUID)
OSTREL_BY_PLATFORM(GetAmazonLevelPlayRewardedSlotUUID, AmazonAndroidLPRewardedSlotUUID, AmazonIOSLPRewardedSlotUUID)
OSTREL_BY_PLATFORM(GetAdMobBannerAdUnit, AdMobAndroidBannerAdUnitId, AdMobIOSBannerAdUnitId)
OSTREL_BY_PLATFORM(GetAdMobBannerMultiMediationAdUnit, AdMobAndroidBannerMultiMediationAdUnitId,
                   AdMobIOSBannerMultiMediationAdUnitId)
OSTREL_BY_PLATFORM(GetAdMobInterstitialAdUnit, AdMobAndroidInterstitialAdUnitId, AdMobIOSInterstitialAdUnitId)
OSTREL_BY_PLATFORM(GetAdMobInterstitialMultiMediationAdUnit, AdMobAndroidInterstitialMultiMediationAdUnitId,
                   AdMobIOSInterstitialMultiMediationAdUnitId)
OSTREL_BY_PLATFORM(GetAdMobRewardedAdUnit, AdMobAndroidRewardedAdUnitId, AdMobIOSRewardedAdUnitId)
OSTREL_BY_PLATFORM(GetAdMobRewardedMultiMediationAdUnit, AdMobAndroidRewardedMultiMediationAdUnitId,
                   AdMobIOSRewardedMultiMediationAdUnitId)
OSTREL_BY_PLATFORM(GetIronsourceMediationKey, LevelPlayAndroidAppId, LevelPlayIOSAppId)
#undef OSTREL_BY_PLATFORM

std::string OstrelData::GetFirebaseAppId() {
    const OstrelData& data = Instance();
    // Android returns before the store is looked at, so the Arcade choice exists only on the other
    // platforms.
    if (OnAndroid()) return data.FirebaseAndroidAppId;
    return ResourceData::GetStore() == Store::Arcade ? data.FirebaseArcadeAppId : data.FirebaseIOSAppId;
}

// The field is text that itself contains JSON, and it is parsed on every call, so a caller that
// needs the levels often should keep the result. With {"US": [0.5, 1.5]}, "US" gives the two
// numbers and "DE" gives none.
std::optional<std::vector<float>> OstrelData::GetEarlyClassRewardedLevels(const std::string& country) {
    using Tools::OstrelJson;
    try {
        const Tools::JsonObject tree = OstrelJson::Deserialize(Instance().EarlyClassRewardedLevels);
        // Text that parses to something else, such as [1, 2], is turned away here before the
        // conversion to a map.
        if (tree.Kind() != Tools::JsonKind::Object) return std::nullopt;
        // The whole object is converted, not just the requested country, so an exception over one
        // country's entry gives none for all of them.
        const auto levels = OstrelJson::ConvertTo<std::map<std::string, std::vector<float>>>(tree);
        // The lookup is exact and case-sensitive: "us" does not find "US".
        auto found = levels.find(country);
        if (found == levels.end()) return std::nullopt;
        return found->second;
    } catch (const std::exception&) {
        // Broken text is treated like a missing country, so callers cannot tell the two apart.
        return std::nullopt;
    }
}

bool OstrelData::GetFirstSessionSkip() {
    // The refresh has to come before the read, and it runs on every call. The answer comes from
    // the ad configuration, not from a field of this asset.
    Monetization::FullscreenAdConfig::Refresh();
    return Monetization::FullscreenAdConfig::InterstitialConfig::FirstSessionSkip();
}

// With PublisherName "Big Red Fox" the result is "group.com.big.ostrel". Changing the publisher's
// first word therefore changes the identifier, which on Apple platforms has to match the app group
// the app is entitled to.
std::string OstrelData::GetAppGroupId() { return "group.com." + FirstWordLowerCase(Instance().PublisherName) + ".ostrel"; }

std::string OstrelData::GetCloudContainerId() {
    // Uses the same word as GetAppGroupId, so the two identifiers change together: "Big Red Fox"
    // gives "iCloud.com.big.ostrel".
    return "iCloud.com." + FirstWordLowerCase(Instance().PublisherName) + ".ostrel";
}

}  // namespace Velmo::Ostrel::Core
