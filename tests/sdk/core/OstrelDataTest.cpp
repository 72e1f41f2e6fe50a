/*
 * Checks how the settings assets are read, overlaid and turned into identifiers. Tests on
 * SettingsAssetTest write their own JSON resources first and then read through Instance, FromJson
 * or the static getters. Because Instance keeps the asset it has loaded, resources must be written
 * before the first read, or the loaded asset destroyed to force a new one. The remaining tests
 * cover assets that are missing, both on a direct read and during start-up, and the assets the
 * project itself ships.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Velmo::Ostrel::Core::DeveloperData;
using Velmo::Ostrel::Core::OstrelData;
using Velmo::Ostrel::Core::ResourceData;
using Velmo::Ostrel::Core::Store;

// An OstrelData whose identifier fields each hold their own name.
json NamedIdentifiers() {
    // Since a field's value equals its name, a getter's result tells directly which field it read.
    // The object holds 34 fields: 18 from the loops over kind, platform and variant, 3 for Galaxy
    // and 13 listed by name.
    json data = json::object();
    for (const char* kind : {"Banner", "Interstitial", "Rewarded"}) {
        for (const char* where : {"Android", "IOS"})
            for (const char* variant : {"", "ABTest", "MultiMediation"}) {
                // For example, IOS, Rewarded and ABTest give ApplovinIOSRewardedABTestAdUnitId.
                const std::string name = std::string("Applovin") + where + kind + variant + "AdUnitId";
                data[name] = name;
            }
        const std::string galaxy = std::string("ApplovinGalaxy") + kind + "AdUnitId";
        data[galaxy] = galaxy;
    }
    for (const char* name : {"FirebaseAndroidAppId", "FirebaseIOSAppId", "FirebaseArcadeAppId", "AmazonAndroidAppId",
                             "AmazonIOSAppId", "AmazonAndroidLeaderSlotUUID", "AmazonIOSLeaderSlotUUID",
                             "AmazonAndroidLPRewardedSlotUUID", "AmazonIOSLPRewardedSlotUUID",
                             "AdMobAndroidInterstitialMultiMediationAdUnitId",
                             "AdMobIOSInterstitialMultiMediationAdUnitId", "LevelPlayAndroidAppId", "LevelPlayIOSAppId"})
        data[name] = name;
    return data;
}

// One combination of running platform and build store, with the field that each listed getter must
// pick under it.
struct GetterCase {
    const char* name;
    Platform::RuntimePlatform platform;
    Store store;
    // Pairs of a getter and the name of the field it must read, which is also that field's value
    // in NamedIdentifiers.
    std::vector<std::pair<std::function<std::string()>, std::string>> expected;
};

// The rows show which choice wins. Android picks the Android fields and another platform the IOS
// ones. Samsung redirects the Applovin units to the Galaxy fields on Android only, and leaves
// Firebase and AdMob alone. Arcade changes the Firebase id but none of the other getters listed
// with it. The test parameter is an index into this table, so a new row is picked up without
// further changes.
const GetterCase getterCases[] = {
    {"AndroidPlayStore",
     Platform::RuntimePlatform::Android,
     Store::PlayStore,
     {{&OstrelData::GetApplovinBannerAdUnit, "ApplovinAndroidBannerAdUnitId"},
      {&OstrelData::GetApplovinInterstitialABTestAdUnit, "ApplovinAndroidInterstitialABTestAdUnitId"},
      {&OstrelData::GetApplovinRewardedMultiMediationAdUnit, "ApplovinAndroidRewardedMultiMediationAdUnitId"},
      {&OstrelData::GetFirebaseAppId, "FirebaseAndroidAppId"},
      {&OstrelData::GetAmazonAppId, "AmazonAndroidAppId"},
      {&OstrelData::GetAmazonMaxLeaderSlotUUID, "AmazonAndroidLeaderSlotUUID"},
      {&OstrelData::GetAmazonLevelPlayRewardedSlotUUID, "AmazonAndroidLPRewardedSlotUUID"},
      {&OstrelData::GetAdMobInterstitialMultiMediationAdUnit, "AdMobAndroidInterstitialMultiMediationAdUnitId"},
      {&OstrelData::GetIronsourceMediationKey, "LevelPlayAndroidAppId"}}},
    // The phone maker's store has one unit per kind, whatever the variant.
    {"AndroidSamsung",
     Platform::RuntimePlatform::Android,
     Store::Samsung,
     {{&OstrelData::GetApplovinBannerAdUnit, "ApplovinGalaxyBannerAdUnitId"},
      {&OstrelData::GetApplovinBannerABTestAdUnit, "ApplovinGalaxyBannerAdUnitId"},
      {&OstrelData::GetApplovinInterstitialMultiMediationAdUnit, "ApplovinGalaxyInterstitialAdUnitId"},
      {&OstrelData::GetApplovinRewardedABTestAdUnit, "ApplovinGalaxyRewardedAdUnitId"},
      {&OstrelData::GetFirebaseAppId, "FirebaseAndroidAppId"},
      {&OstrelData::GetAdMobInterstitialMultiMediationAdUnit, "AdMobAndroidInterstitialMultiMediationAdUnitId"}}},
    {"ElsewhereArcade",
     Platform::RuntimePlatform::LinuxPlayer,
     Store::Arcade,
     {{&OstrelData::GetApplovinBannerMultiMediationAdUnit, "ApplovinIOSBannerMultiMediationAdUnitId"},
      {&OstrelData::GetApplovinInterstitialAdUnit, "ApplovinIOSInterstitialAdUnitId"},
      {&OstrelData::GetFirebaseAppId, "FirebaseArcadeAppId"},
      {&OstrelData::GetAmazonMaxLeaderSlotUUID, "AmazonIOSLeaderSlotUUID"},
      {&OstrelData::GetIronsourceMediationKey, "LevelPlayIOSAppId"}}},
    {"ElsewhereSamsung",
     Platform::RuntimePlatform::LinuxPlayer,
     Store::Samsung,
     {{&OstrelData::GetApplovinRewardedAdUnit, "ApplovinIOSRewardedAdUnitId"},
      {&OstrelData::GetFirebaseAppId, "FirebaseIOSAppId"}}},
};

class OstrelDataGetterTest : public SettingsAssetTest, public ::testing::WithParamInterface<int> {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, so the
    // platform is in place for whatever the base fixture sets up there.
    OstrelDataGetterTest() { platform = getterCases[GetParam()].platform; }
};

TEST_P(OstrelDataGetterTest, GettersFollowThePlatformAndTheStore) {
    const GetterCase& c = getterCases[GetParam()];
    WriteResource("OstrelData.json", NamedIdentifiers().dump());
    // The store is written as the enumerator's number. Both resources must exist before the first
    // getter runs, since that call loads them.
    WriteResource("ResourceData.json", json{{"BuildStore", static_cast<int>(c.store)}}.dump());
    for (const auto& [getter, expected] : c.expected) EXPECT_EQ(getter(), expected);
}

// The end of Range is exclusive, so the parameters run from 0 to the last row. The lambda names
// each test after its row; GoogleTest requires these names to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, OstrelDataGetterTest, ::testing::Range(0, static_cast<int>(std::size(getterCases))),
                         [](const ::testing::TestParamInfo<int>& info) { return getterCases[info.param].name; });

class OstrelDataTest : public SettingsAssetTest {
protected:
    // Replaces the resource only. An asset that Instance has already loaded keeps its values.
    void WriteData(const json& data) { WriteResource("OstrelData.json", data.dump()); }
};

TEST_F(OstrelDataTest, EarlyClassRewardedLevelsAreReadAnewAtEveryCall) {
    // An empty list and no list are different results: a country mapped to [] gives an empty
    // vector, while a country that is not in the object gives nullopt. Text that is no JSON
    // object, such as an array or broken JSON, gives nullopt as well and must not throw.
    const struct {
        const char* text;
        const char* country;
        std::optional<std::vector<float>> levels;
    } cases[] = {
        {R"({"de": [1, 2.5], "us": []})", "de", std::vector<float>{1, 2.5f}},
        {R"({"de": [1, 2.5], "us": []})", "us", std::vector<float>{}},
        {R"({"de": [1, 2.5]})", "fr", std::nullopt},
        {"", "de", std::nullopt},
        {"[1, 2]", "de", std::nullopt},
        {"not json at all {", "de", std::nullopt},
    };
    WriteData({{"EarlyClassRewardedLevels", ""}});
    // The asset is read once; the getter parses the field each time, so the cases share it.
    auto& field = const_cast<std::string&>(OstrelData::Instance().EarlyClassRewardedLevels);
    for (const auto& c : cases) {
        field = c.text;
        EXPECT_EQ(OstrelData::GetEarlyClassRewardedLevels(c.country), c.levels) << c.text << " / " << c.country;
    }
}

TEST_F(OstrelDataTest, AppGroupIdTakesThePublishersFirstWordInLowerCase) {
    WriteData({{"PublisherName", "Velmo Games Studio"}});
    // From "Velmo Games Studio" the first word is taken and lowered to "velmo"; the other two
    // words do not reach either identifier.
    EXPECT_EQ(OstrelData::GetAppGroupId(), "group.com.velmo.ostrel");
    EXPECT_EQ(OstrelData::GetCloudContainerId(), "iCloud.com.velmo.ostrel");
}

TEST_F(OstrelDataTest, KeysComeFromTheUntrackedFileBesideTheAsset) {
    WriteData({{"ApplovinSDKKey", ""}, {"RussianStoreSecretKey", ""}, {"PublisherName", "Velmo"}});
    // Must be written before Instance is first called below, because the keys are laid over the
    // asset while it loads.
    WriteResource(OstrelData::KeysResource, R"({"ApplovinSDKKey": "sdk-key-1", "RussianStoreSecretKey": "s3cret"})");
    const OstrelData& data = OstrelData::Instance();
    EXPECT_EQ(data.ApplovinSDKKey, "sdk-key-1");
    EXPECT_EQ(data.RussianStoreSecretKey, "s3cret");
    EXPECT_EQ(data.PublisherName, "Velmo") << "what the file leaves out stays";
}

TEST_F(OstrelDataTest, AKeysFileThatCannotBeReadLeavesTheShippedValuesAndIsNeverQuoted) {
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"not JSON", R"({"RussianStoreSecretKey": "s3cret-text", oops)"},
        // One member of the wrong kind: none of the others applies either.
        {"a member of the wrong kind", R"({"RussianStoreSecretKey": "s3cret-text", "ApplovinSDKKey": 5})"},
    };
    // FromJson builds a new object for each case, where Instance would hand back the one it
    // already holds.
    for (const auto& c : cases) {
        // The count of one error further down is meant per case, so the previous case's error has
        // to go.
        console.Clear();
        WriteData({{"RussianStoreSecretKey", ""}});
        WriteResource(OstrelData::KeysResource, c.keys);
        const std::shared_ptr<OstrelData> data = OstrelData::FromJson(json{{"RussianStoreSecretKey", ""}});
        EXPECT_EQ(data->RussianStoreSecretKey, "") << c.name;
        const auto errors = console.ErrorTexts();
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("OstrelData.keys.json"), std::string::npos);
        // JSON parse errors commonly quote the text read last, which here would be part of a key.
        // Searching for the first six characters also finds a quote that was cut short.
        EXPECT_EQ(errors[0].find("s3cret"), std::string::npos) << "the file's text is never shown";
    }
}

TEST_F(OstrelDataTest, ADestroyedAssetIsLoadedAgainAndTheOldOneStaysReadable) {
    WriteData({{"PublisherName", "First"}});
    const OstrelData& first = OstrelData::Instance();
    // Comparing addresses shows that the second call returned the same object and not an equal
    // copy.
    EXPECT_EQ(&OstrelData::Instance(), &first) << "loaded once";
    WriteData({{"PublisherName", "Second"}});
    // Writing the new resource changes nothing by itself; it is the destruction that makes the
    // next Instance call load again. The cast is needed because Instance hands out a const
    // reference.
    Platform::DestroyImmediate(const_cast<OstrelData*>(&first));
    EXPECT_EQ(OstrelData::Instance().PublisherName, "Second");
    // References taken before the destruction stay valid and keep the old values, so code that
    // holds one does not have to fetch it again.
    EXPECT_EQ(first.PublisherName, "First");
}

// Before the mend a missing asset left Instance empty and the first field read went through
// nothing.
TEST_F(OstrelDataTest, AMissingAssetRaisesAnErrorNamingIt) {
    // No resource is written in this test, so each of the three reads meets a missing asset.
    const std::pair<const char*, std::function<void()>> assets[] = {
        {"OstrelData", [] { (void)OstrelData::Instance(); }},
        {"ResourceData", [] { (void)ResourceData::Instance(); }},
        {"DeveloperData", [] { (void)DeveloperData::Instance(); }},
    };
    for (const auto& [name, read] : assets) {
        // Caught by hand because the message is checked as well as the type. ADD_FAILURE lets the
        // loop go on, so one asset that fails to throw does not hide the others.
        try {
            read();
            ADD_FAILURE() << name << " did not throw";
        } catch (const Platform::NullReferenceException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("settings asset ") + name + " is missing"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(OstrelDataTest, TheStartUpGuardLogsAndReportsAMissingAsset) {
    // Must come before StartEngine, so that the level already lets errors through when start-up
    // writes them.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Error);
    StartEngine();
    // The player's status reads no settings asset on Android; the identification does.
    const auto broken = console.Matching("Velmo.Ostrel.Core.UserIdentification.Init method is broken:");
    // Exactly one entry: the exception from the missing asset ends in the log, and StartEngine
    // returns normally.
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(broken[0].text.find("ResourceData is missing"), std::string::npos) << broken[0].text;
}

// Built on SdkTest and writes no resource of its own, so Instance reads the assets the project
// ships.
class ShippedSettingsAssetTest : public SdkTest {};

TEST_F(ShippedSettingsAssetTest, TheProjectsAssetsReadWithEmptyIdentifiersAndTheSdksTemplates) {
    const OstrelData& data = OstrelData::Instance();
    EXPECT_EQ(data.PrivacyPolicy, OstrelData::DefaultPrivacyPolicy);
    // Pointers, because an initializer list cannot hold references and copying the strings would
    // serve nothing.
    for (const std::string* key : {&data.ApplovinSDKKey, &data.IronsourceMediationKey, &data.RussianStoreSecretKey,
                                   &data.DidomiApiKey, &data.RevenueCatAPIKeyGoogle, &data.AppsflyerDevKey,
                                   &data.ApplovinAndroidInterstitialAdUnitId})
        EXPECT_TRUE(key->empty());
    const ResourceData& resources = ResourceData::Instance();
    EXPECT_EQ(resources.BuildStore, Store::PlayStore);
    EXPECT_TRUE(resources.IAPAvailable && resources.AdsAvailable && resources.AnalyticsAvailable);
    // An assertion rather than an expectation, since the next line dereferences the reference and
    // must not run when it is unset.
    ASSERT_TRUE(resources.Canvas);
    EXPECT_EQ(resources.Canvas->Name(), "Ostrel/Canvas");
    EXPECT_TRUE(resources.LoadingBlocker && resources.AdminPanel && resources.AdminPanelButton &&
                resources.ScreenShotButton && resources.HeaderArea);
    // Both names are read through these references below, so the test has to stop here if either
    // one is missing.
    ASSERT_TRUE(resources.SafeArea && resources.BannerArea);
    EXPECT_EQ(resources.SafeArea->Name(), "Ostrel/SafeArea");
    EXPECT_EQ(resources.BannerArea->Name(), "Ostrel/BannerArea");
    const DeveloperData& developer = DeveloperData::Instance();
    EXPECT_TRUE(developer.DateTimeAPIAutoRequest && developer.AutoLocalization && developer.PushNotificationsActive);
    EXPECT_FALSE(developer.UserIdentificationManual.Android);
    EXPECT_FALSE(developer.CustomLoadingBlocker);
}

}  // namespace
}  // namespace SdkTests
