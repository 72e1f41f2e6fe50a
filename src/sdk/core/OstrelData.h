#pragma once
// The SDK's settings asset "OstrelData" (Resources/OstrelData.json): the app's and the vendors'
// identifiers and the analytics milestone lists, read-only at run time. Instance loads it on first
// use and again after the engine destroyed it; a missing or unreadable asset throws
// NullReferenceException naming it (SettingsAssetSlot.h).
//
// The shipped asset holds every identifier and key empty. The secret and vendor keys (the payment
// service's secret key, the consent platform's key, the subscription back-end's keys, the
// mediation SDK keys and the attribution and social SDK keys) come at deployment from the untracked
// resource "OstrelData.keys.json" beside it (the read-only data folder's "Resources", or the build's
// generated resources): a JSON object with the same members, each one present replacing the
// shipped value. That file is never logged, shown or reported, and neither are the fields it fills:
// a keys file that cannot be read is reported by its name only and leaves the shipped values.
//
// JSON: one member per field, named as the field; a missing or null member keeps the default.
// StrFloatDict is an array of {"Key": text, "Value": number}, in order; AppRelatedIds an object
// with its four members.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Object.h"

namespace Velmo::Ostrel::Core {

class OstrelData : public Platform::Object {
public:
    // An editor-serializable map from text to float, in its order.
    struct StrFloatDict {
        std::vector<std::pair<std::string, float>> Entries;
        bool operator==(const StrFloatDict&) const = default;
    };
    struct AppRelatedIds {
        std::string appName;
        std::string iOSbundleId;
        std::string androidBundleId;
        std::string appStoreId;
        bool operator==(const AppRelatedIds&) const = default;
    };

    static constexpr const char* DefaultPrivacyPolicy = "https://velmo.games/privacy-policy";

    std::string PublisherName;
    std::string ApplicationName;
    std::string PrivacyPolicy = DefaultPrivacyPolicy;
    std::string AppleAppId;
    std::vector<int> AppsflyerInterstitialEventLevels;
    std::vector<int> AppsflyerRewardedEventLevels;
    std::vector<int> AppsflyerProgressEventLevels;
    std::vector<int> AppsflyerDailyProgressEventLevels;
    std::vector<float> AppsflyerRevenueEventLevels;
    std::vector<float> AppsflyerRevenueWithRewardedEventLevels;
    std::vector<float> AppsflyerRecurringRevenueEventLevels;
    StrFloatDict AppsflyerEqualizedRevenueEventLevels;
    StrFloatDict AppsflyerEqualizedFilteredRevenueEventLevels;
    std::string AppsflyerDevKey;
    std::vector<int> FacebookInterstitialEventLevels;
    std::vector<int> FacebookRewardedEventLevels;
    std::vector<int> FacebookProgressEventLevels;
    std::vector<float> FacebookRevenueEventLevels;
    std::string FacebookClientToken;
    std::vector<int> FirebaseInterstitialEventLevels;
    std::vector<int> FirebaseRewardedEventLevels;
    std::vector<int> FirebaseProgressEventLevels;
    std::vector<int> FirebaseRecurringProgressEventLevels;
    std::vector<float> FirebaseRevenueEventLevels;
    std::vector<float> FirebaseRevenueWithRewardedEventLevels;
    std::vector<float> FirebaseRecurringRevenueEventLevels;
    StrFloatDict FirebaseEqualizedRevenueEventLevels;
    StrFloatDict FirebaseEqualizedFilteredRevenueEventLevels;
    std::string FirebaseAndroidAppId;
    std::string FirebaseIOSAppId;
    std::string FirebaseArcadeAppId;
    std::string ApplovinAndroidBannerAdUnitId;
    std::string ApplovinAndroidBannerABTestAdUnitId;
    std::string ApplovinAndroidBannerMultiMediationAdUnitId;
    std::string ApplovinGalaxyBannerAdUnitId;
    std::string ApplovinIOSBannerAdUnitId;
    std::string ApplovinIOSBannerABTestAdUnitId;
    std::string ApplovinIOSBannerMultiMediationAdUnitId;
    std::string ApplovinAndroidInterstitialAdUnitId;
    std::string ApplovinAndroidInterstitialABTestAdUnitId;
    std::string ApplovinAndroidInterstitialMultiMediationAdUnitId;
    std::string ApplovinGalaxyInterstitialAdUnitId;
    std::string ApplovinIOSInterstitialAdUnitId;
    std::string ApplovinIOSInterstitialABTestAdUnitId;
    std::string ApplovinIOSInterstitialMultiMediationAdUnitId;
    std::string ApplovinAndroidRewardedAdUnitId;
    std::string ApplovinAndroidRewardedABTestAdUnitId;
    std::string ApplovinAndroidRewardedMultiMediationAdUnitId;
    std::string ApplovinGalaxyRewardedAdUnitId;
    std::string ApplovinIOSRewardedAdUnitId;
    std::string ApplovinIOSRewardedABTestAdUnitId;
    std::string ApplovinIOSRewardedMultiMediationAdUnitId;
    std::string AmazonAndroidAppId;
    std::string AmazonIOSAppId;
    std::string AmazonAndroidBannerSlotUUID;
    std::string AmazonIOSBannerSlotUUID;
    std::string AmazonAndroidLeaderSlotUUID;
    std::string AmazonIOSLeaderSlotUUID;
    std::string AmazonAndroidVideoInterstitialSlotUUID;
    std::string AmazonIOSVideoInterstitialSlotUUID;
    std::string AmazonAndroidRewardedSlotUUID;
    std::string AmazonIOSRewardedSlotUUID;
    std::string AmazonAndroidLPBannerSlotUUID;
    std::string AmazonIOSLPBannerSlotUUID;
    std::string AmazonAndroidLPVideoInterstitialSlotUUID;
    std::string AmazonIOSLPVideoInterstitialSlotUUID;
    std::string AmazonAndroidLPRewardedSlotUUID;
    std::string AmazonIOSLPRewardedSlotUUID;
    std::string AdMobAndroidAppId;
    std::string AdMobIOSAppId;
    std::string AdMobAndroidBannerAdUnitId;
    std::string AdMobAndroidBannerMultiMediationAdUnitId;
    std::string AdMobIOSBannerAdUnitId;
    std::string AdMobIOSBannerMultiMediationAdUnitId;
    std::string AdMobAndroidInterstitialAdUnitId;
    std::string AdMobAndroidInterstitialMultiMediationAdUnitId;
    std::string AdMobIOSInterstitialAdUnitId;
    std::string AdMobIOSInterstitialMultiMediationAdUnitId;
    std::string AdMobAndroidRewardedAdUnitId;
    std::string AdMobAndroidRewardedMultiMediationAdUnitId;
    std::string AdMobIOSRewardedAdUnitId;
    std::string AdMobIOSRewardedMultiMediationAdUnitId;
    std::string LevelPlayAndroidAppId;
    std::string LevelPlayIOSAppId;
    std::string ApplovinSDKKey;
    std::string IronsourceMediationKey;
    std::string ZendeskURL;
    std::string ZendeskAppID;
    std::string ZendeskClientID;
    std::string RussianStoreShopID;
    std::string RussianStoreSecretKey;
    std::vector<float> SKAdNetworkRevenueLevels;
    float SKAdNetworkIAPRevenueThreshold = 0;
    int SKAdNetworkProgressThreshold = 0;
    bool IsSKANActive = false;
    std::string DidomiApiKey;
    std::string DidomiNoticeId;
    std::vector<AppRelatedIds> AllAppRelatedIds;
    std::vector<float> RevenueEqualizerFactors;
    std::vector<float> FilteredRevenueEqualizerFactors;
    std::vector<int> ProgressiveReportLevels;
    std::string EarlyClassRewardedLevels;
    std::string RevenueCatAPIKeyApple;
    std::string RevenueCatAPIKeyGoogle;
    std::string RevenueCatAPIKeyAmazon;
    std::string GooglePlayGamesAppId;

    // The resource that fills the keys at deployment.
    static constexpr const char* KeysResource = "OstrelData.keys.json";

    static const OstrelData& Instance();

    // Ad units of the main mediation: off Android the iPhone field of the kind and variant; on
    // Android the phone maker's store ("Galaxy") field of the kind whatever the variant when the
    // store is Samsung, else the Android field of the kind and variant.
    static std::string GetApplovinBannerAdUnit();
    static std::string GetApplovinBannerABTestAdUnit();
    static std::string GetApplovinBannerMultiMediationAdUnit();
    static std::string GetApplovinInterstitialAdUnit();
    static std::string GetApplovinInterstitialABTestAdUnit();
    static std::string GetApplovinInterstitialMultiMediationAdUnit();
    static std::string GetApplovinRewardedAdUnit();
    static std::string GetApplovinRewardedABTestAdUnit();
    static std::string GetApplovinRewardedMultiMediationAdUnit();
    // The Android field on Android, else the iPhone field (the LevelPlay getters read the LP ones).
    static std::string GetAmazonAppId();
    static std::string GetAmazonMaxBannerSlotUUID();
    static std::string GetAmazonMaxLeaderSlotUUID();
    static std::string GetAmazonMaxVideoInterstitialSlotUUID();
    static std::string GetAmazonMaxRewardedSlotUUID();
    static std::string GetAmazonLevelPlayBannerSlotUUID();
    static std::string GetAmazonLevelPlayVideoInterstitialSlotUUID();
    static std::string GetAmazonLevelPlayRewardedSlotUUID();
    static std::string GetAdMobBannerAdUnit();
    static std::string GetAdMobBannerMultiMediationAdUnit();
    static std::string GetAdMobInterstitialAdUnit();
    static std::string GetAdMobInterstitialMultiMediationAdUnit();
    static std::string GetAdMobRewardedAdUnit();
    static std::string GetAdMobRewardedMultiMediationAdUnit();
    static std::string GetIronsourceMediationKey();
    // FirebaseAndroidAppId on Android; elsewhere FirebaseArcadeAppId on the Arcade store, else
    // FirebaseIOSAppId.
    static std::string GetFirebaseAppId();
    // EarlyClassRewardedLevels read anew as a JSON object from country codes to number arrays;
    // none when it is empty or not such an object, or has no entry for the country.
    static std::optional<std::vector<float>> GetEarlyClassRewardedLevels(const std::string& country);
    // The interstitial setting that skips the first session, after refreshing the settings.
    static bool GetFirstSessionSkip();
    // "group.com." + the first blank-separated word of PublisherName in lower case + ".ostrel";
    // GetCloudContainerId the same after "iCloud.com.".
    static std::string GetAppGroupId();
    static std::string GetCloudContainerId();

    // Throws on data it cannot use. The keys file is read after the asset itself.
    static std::shared_ptr<OstrelData> FromJson(const nlohmann::json& json);
    // Fills the fields the object names.
    void ReadFields(const nlohmann::json& json);
};

}  // namespace Velmo::Ostrel::Core
