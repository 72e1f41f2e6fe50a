/*
 * Writes JSON assets into the test's resource folder and checks what ResourceData and
 * DeveloperData make of them. The first call that needs an asset reads it, and the instance then
 * stays until it is destroyed, so each test puts its files in place and registers its templates
 * before that call. Fields that name a template go through the PrefabLibrary, and the console
 * captured by the fixture shows how a name without a template was reported.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/app/LogType.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/gamedata/Language.h"

namespace SdkTests {
namespace {

using nlohmann::json;
using Velmo::Ostrel::Core::DeveloperData;
using Velmo::Ostrel::Core::ProjectEnvironment;
using Velmo::Ostrel::Core::ResourceData;
using Velmo::Ostrel::Core::Store;
using Velmo::Ostrel::GameData::Language;

class ResourceDataTest : public SettingsAssetTest {
protected:
    void SetUp() override {
        SettingsAssetTest::SetUp();
        // The builder does nothing because the tests need only a template that answers to this
        // name. Names that should fail to resolve must therefore differ from it.
        Platform::PrefabLibrary::Register("Game/Blocker", [](Platform::GameObject&) {});
    }
};

TEST_F(ResourceDataTest, EveryKindOfFieldIsRead) {
    std::filesystem::create_directories(Resources() / "UI");
    // AppIconData and White below both name this picture, so it is copied before the first
    // Instance() call.
    CopyShippedResource("UI/LoadingSplash.png");
    WriteResource("SdkTexts.json", R"({"TextDict": {"consent_title": "Your data"}})");
    // In nlohmann's brace syntax a list made up of pairs that start with a string becomes an
    // object, so the localization and icon entries are objects, while PreATTPopups is an array.
    // Enums are stored as numbers: Environment 2 reads as Prod, BuildStore 3 as Samsung and the
    // localization key 10 as English.
    WriteResource("ResourceData.json", json{{"OstrelVersion", 7},
                                            {"Environment", 2},
                                            {"Canvas", "Ostrel/Canvas"},
                                            {"PreATTPopups", {"Game/Blocker", nullptr}},
                                            {"BuildStore", 3},
                                            {"AdsAvailable", false},
                                            {"InternalLocalizationData", {{"10", "SdkTexts.json"}}},
                                            {"AppIconData", {{"com.velmo.other", "UI/LoadingSplash.png"}}},
                                            {"White", "UI/LoadingSplash.png"}}
                                           .dump());
    const ResourceData& data = ResourceData::Instance();
    EXPECT_EQ(data.OstrelVersion, 7);
    EXPECT_EQ(ResourceData::GetEnvironment(), ProjectEnvironment::Prod);
    ASSERT_TRUE(data.Canvas) << "the SDK's own templates are there before the asset is read";
    // The null entry is kept as an empty one instead of being dropped, so the list still has two
    // elements and later entries would keep their positions.
    ASSERT_EQ(data.PreATTPopups.size(), 2u);
    EXPECT_EQ(data.PreATTPopups[0]->Name(), "Game/Blocker");
    EXPECT_FALSE(data.PreATTPopups[1]);
    EXPECT_EQ(ResourceData::GetStore(), Store::Samsung);
    EXPECT_FALSE(ResourceData::IsAdsAvailable());
    // The asset has no key for this, so the default of true shows next to AdsAvailable, which was
    // switched off.
    EXPECT_TRUE(ResourceData::IsIAPAvailable());
    // The count is asserted first because at() on the next line throws when the key is absent.
    ASSERT_EQ(data.InternalLocalizationData.count(Language::English), 1u);
    EXPECT_EQ(data.InternalLocalizationData.at(Language::English)->TextDict.at("consent_title"), "Your data");
    ASSERT_TRUE(data.AppIconData.at("com.velmo.other"));
    // A width of 32 can come only from the picture itself, so this shows that the file was loaded
    // and not just its path kept.
    EXPECT_EQ(data.AppIconData.at("com.velmo.other")->Width(), 32);
    ASSERT_TRUE(data.White);
    EXPECT_FALSE(data.Dark);
}

TEST_F(ResourceDataTest, AnUnknownBuildStoreIsTheDevicesInstallSource) {
    WriteResource("ResourceData.json", R"({"BuildStore": -9999})");
    // The first check ties GetStore to the install source and the second pins the value, so the
    // two calls can't agree on a wrong store unnoticed.
    EXPECT_EQ(ResourceData::GetStore(), Velmo::Ostrel::Tools::NativeData::InstallSource());
    EXPECT_EQ(ResourceData::GetStore(), Store::PlayStore) << "the simulated phone's installer";
}

TEST_F(ResourceDataTest, ATemplateThatIsNotRegisteredFailsTheLoad) {
    WriteResource("ResourceData.json", R"({"AdminPanel": "Game/Missing"})");
    EXPECT_THROW((void)ResourceData::Instance(), Platform::NullReferenceException);
    // The failed load must also leave exactly one error that names the template, since the
    // exception alone is not checked for it.
    const auto errors = console.ErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no template named 'Game/Missing'"), std::string::npos) << errors[0];
}

TEST_F(ResourceDataTest, DeveloperSettingsAreRead) {
    WriteResource("AppTexts.json", R"({"TextDict": {"hello": "Hallo"}})");
    // Again numbers stand for enums: the localization key 15 reads as German and
    // LogAssetBundleResult 2 as Verbose. PushNotificationsActive is left out on purpose, for the
    // last check.
    WriteResource("DeveloperData.json", json{{"CustomLoadingBlocker", "Game/Blocker"},
                                             {"DateTimeAPIAutoRequest", false},
                                             {"LocalizationData", {{"15", "AppTexts.json"}}},
                                             {"LogAssetBundleResult", 2},
                                             {"UserIdentificationManual", {{"Android", true}}},
                                             {"QuickActionURLScheme", "spyglade"}}
                                            .dump());
    const DeveloperData& data = DeveloperData::Instance();
    EXPECT_TRUE(data.CustomLoadingBlocker);
    EXPECT_FALSE(data.DateTimeAPIAutoRequest);
    EXPECT_EQ(data.LocalizationData.at(Language::German)->TextDict.at("hello"), "Hallo");
    EXPECT_EQ(data.LogAssetBundleResult, Velmo::Ostrel::GameData::AssetBundleManager::LogAssetBundleResult::Verbose);
    EXPECT_TRUE(data.UserIdentificationManual.Android);
    EXPECT_EQ(data.QuickActionURLScheme, "spyglade");
    EXPECT_TRUE(data.PushNotificationsActive) << "a member left out keeps its default";
}

// The shipped asset names the game's own admin tab, which only the game registers: without it the
// SDK runs as with no tab, where before the mend every read of the asset failed. Other templates
// stay strict.
TEST_F(ResourceDataTest, TheGamesAdminTabIsNoneWhereNoTemplateAnswersItsName) {
    // SetUp registered only Game/Blocker, so at this point the admin tab has no template while the
    // other field resolves.
    WriteResource("DeveloperData.json",
                  json{{"CustomAdminPanel", "Development/GameAdminTab"}, {"CustomLoadingBlocker", "Game/Blocker"}}.dump());
    const DeveloperData& withoutGame = DeveloperData::Instance();
    EXPECT_FALSE(withoutGame.CustomAdminPanel);
    EXPECT_TRUE(withoutGame.CustomLoadingBlocker) << "the rest of the asset is read";
    // For this one field a missing template is a warning and no error, and it is written once.
    EXPECT_TRUE(console.ErrorTexts().empty());
    const auto warnings = console.Matching("CustomAdminPanel: no template named 'Development/GameAdminTab'");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].type, Platform::LogType::Warning);

    Platform::PrefabLibrary::Register("Development/GameAdminTab", [](Platform::GameObject&) {});
    // The instance that was read without the tab has to go, or Instance() would return it again
    // and the new template would never be looked up. The const_cast is needed because Instance()
    // gives a const reference. withoutGame must not be used after this line.
    Platform::DestroyImmediate(const_cast<DeveloperData*>(&withoutGame));
    const DeveloperData& withGame = DeveloperData::Instance();
    ASSERT_TRUE(withGame.CustomAdminPanel);
    EXPECT_EQ(withGame.CustomAdminPanel->Name(), "Development/GameAdminTab");

    // The file is replaced before the instance is destroyed, so the next read meets an unknown
    // name in a field other than CustomAdminPanel, and that read throws.
    WriteResource("DeveloperData.json", json{{"CustomLoadingBlocker", "Game/Missing"}}.dump());
    Platform::DestroyImmediate(const_cast<DeveloperData*>(&withGame));
    EXPECT_THROW((void)DeveloperData::Instance(), Platform::NullReferenceException);
}

}  // namespace
}  // namespace SdkTests
