/*
 * Checks how a JSON asset becomes a UIAdminConfig: which defaults fill the gaps, which references
 * resolve, and how bad data is reported. The tests enter at two levels. SettingsAssets::Load turns
 * a failure into a null result and a logged error, while UIAdminConfig::FromJson throws and leaves
 * the reporting to its caller. Template names resolve through a registry, so
 * RegisterDefaultLoadingTemplates has to run before the shipped asset is loaded. The fixture
 * captures the console, so a load that logs an error shows up in the assertions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/systems/uisystem/Loading.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "platform/app/LogType.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/CanvasTestSupport.h"

namespace {

using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::UISystem::Loading;
using Kivo::Systems::UISystem::LoadingTemplates;
using Kivo::Systems::UISystem::UIAdminConfig;
using Platform::PrefabLibrary;
using Platform::SettingsAssets;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* ShippedAsset = "UI/UIAdminConfig.json";

// Eases are compared by sampling their curves. The midpoint alone would not do: Linear and
// InOutSine both give 0.5 at 0.5, but at 0.25 they give 0.25 and about 0.146.
void ExpectSettings(const TweenSettings& settings, float duration, Ease ease, float delay) {
    EXPECT_FLOAT_EQ(settings.Duration(), duration);
    for (float t : {0.25f, 0.5f, 0.75f})
        EXPECT_FLOAT_EQ(settings.Ease().Evaluate(t), Kivo::Core::Types::AnimationCurveWrapper(ease).Evaluate(t));
    EXPECT_FLOAT_EQ(settings.Delay(), delay);
}

class UIAdminConfigTest : public Testing::PlatformTest {
protected:
    std::vector<std::string> ConsoleErrors() const { return console.ErrorTexts(); }

    // Lives as long as the fixture, so the errors add up over a whole test and a later check sees
    // the earlier ones too.
    Testing::ConsoleCapture console;
};

TEST_F(UIAdminConfigTest, TheShippedAssetNamesTheAppsLoadingViewsAndThePictureWithTheDefaultTimings) {
    LoadingTemplates::RegisterDefaultLoadingTemplates();
    auto config = SettingsAssets::Load<UIAdminConfig>(ShippedAsset);
    // The message is built only when the assertion fails, so front() is not called on the empty
    // list of a good load.
    ASSERT_NE(config, nullptr) << ConsoleErrors().front();
    EXPECT_EQ(config->LoadingTemplate, PrefabLibrary::Find(LoadingTemplates::LoadingViewName));
    EXPECT_EQ(config->LevelLoadingTemplate, PrefabLibrary::Find(LoadingTemplates::LevelLoadingViewName));
    ASSERT_NE(config->InitialLoadingTexture, nullptr);
    EXPECT_EQ(config->InitialLoadingTexture->Width(), 32);
    EXPECT_EQ(config->InitialLoadingTexture->Height(), 48);
    // Row 47 is the last of 48. Reading one known corner pixel shows that the picture was really
    // decoded, not merely allocated at the right size.
    const Platform::Color32 top = config->InitialLoadingTexture->GetPixel32(0, 47);
    EXPECT_EQ((std::vector<int>{top.r, top.g, top.b, top.a}), (std::vector<int>{20, 30, 90, 255}));
    EXPECT_FLOAT_EQ(config->LoadingDuration, 0.9f);
    EXPECT_FLOAT_EQ(config->LevelLoadingDuration, 0.5f);
    ExpectSettings(config->LoadingTweenSettings, 1, Ease::Linear, 0);
    ExpectSettings(config->LevelLoadingTweenSettings, 1, Ease::Linear, 0);
    EXPECT_EQ(config->ProgressBarTemplate, nullptr);
    EXPECT_FLOAT_EQ(config->PopupBackgroundAlpha, 0.99f);
    ExpectSettings(config->PopupBackgroundTweenSettings, 0.15f, Ease::InOutSine, 0);
    EXPECT_EQ(config->BackgroundSortingLayerName, "");
    EXPECT_EQ(config->DefaultSortingLayerName, "");
    EXPECT_EQ(config->UIOverlayLayerName, "UIOverlay");
    EXPECT_THAT(ConsoleErrors(), IsEmpty());

    // Its views build: the splash has its picture, so no assertion fails.
    Platform::UI::Canvas* canvas = UiTests::MakeCanvas("MainCanvas");
    Loading loading(config, canvas);
    // Constructing Loading is enough to put both children under the canvas; no show call is
    // needed.
    EXPECT_THAT(canvas->GetTransform()->Children(), SizeIs(2));
    EXPECT_THAT(ConsoleErrors(), IsEmpty());
}

// Relies on an empty template registry at the start: a registration carried over from another test
// would let this load succeed.
TEST_F(UIAdminConfigTest, TheShippedAssetFailsToLoadBeforeItsTemplatesAreRegistered) {
    EXPECT_EQ(SettingsAssets::Load<UIAdminConfig>(ShippedAsset), nullptr);
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));
    EXPECT_THAT(ConsoleErrors()[0], HasSubstr("no template named 'UI/LoadingView' is registered"));
}

TEST_F(UIAdminConfigTest, AnAbsentOrNullMemberKeepsTheDefault) {
    // The two assets cover a missing key and an explicit null. The second sets only some keys to
    // null, so it mixes both cases in one object.
    for (const json& asset : {json::object(), json{{"LoadingTemplate", nullptr},
                                                   {"InitialLoadingTexture", nullptr},
                                                   {"LoadingDuration", nullptr},
                                                   {"PopupBackgroundTweenSettings", nullptr},
                                                   {"UIOverlayLayerName", nullptr}}}) {
        SCOPED_TRACE(asset.dump());
        auto config = UIAdminConfig::FromJson(asset);
        EXPECT_EQ(config->LoadingTemplate, nullptr);
        EXPECT_EQ(config->LevelLoadingTemplate, nullptr);
        EXPECT_EQ(config->InitialLoadingTexture, nullptr);
        EXPECT_FLOAT_EQ(config->LoadingDuration, 0.9f);
        EXPECT_FLOAT_EQ(config->LevelLoadingDuration, 0.5f);
        ExpectSettings(config->LoadingTweenSettings, 1, Ease::Linear, 0);
        ExpectSettings(config->LevelLoadingTweenSettings, 1, Ease::Linear, 0);
        EXPECT_FLOAT_EQ(config->PopupBackgroundAlpha, 0.99f);
        ExpectSettings(config->PopupBackgroundTweenSettings, 0.15f, Ease::InOutSine, 0);
        EXPECT_EQ(config->UIOverlayLayerName, "UIOverlay");
    }
}

TEST_F(UIAdminConfigTest, DataItCannotUseFailsTheLoadNamingTheReason) {
    // With the standard templates present, 'UI/Missing' fails because of its own name and not
    // because the registry is empty.
    LoadingTemplates::RegisterDefaultLoadingTemplates();
    struct Case {
        json asset;
        std::string reason;
    };
    // Each reason is a fragment of the expected exception text. 1e300 is a valid JSON number and a
    // finite double, but lies far above the float maximum of about 3.4e38, so it has to be refused
    // when stored as a float. ShippedAsset used as a picture exists but holds JSON, which
    // separates an undecodable file from one that is not found.
    const Case cases[] = {
        {json::array(), "type must be object"},
        {{{"LevelLoadingTemplate", "UI/Missing"}}, "LevelLoadingTemplate: no template named 'UI/Missing'"},
        {{{"ProgressBarTemplate", 3}}, "type must be string"},
        {{{"LoadingDuration", "long"}}, "type must be number"},
        {{{"LevelLoadingDuration", 1e300}}, "LevelLoadingDuration is not a finite number"},
        {{{"PopupBackgroundAlpha", -1e300}}, "PopupBackgroundAlpha is not a finite number"},
        {{{"LoadingTweenSettings", {{"_Duration", 1e300}}}}, "LoadingTweenSettings._Duration is not a finite"},
        {{{"LevelLoadingTweenSettings", {{"_Delay", 1e300}}}}, "LevelLoadingTweenSettings._Delay is not a finite"},
        {{{"PopupBackgroundTweenSettings", {{"_Ease", {{"_Easing", 99}}}}}}, "99 is not a valid Ease"},
        {{{"InitialLoadingTexture", "UI/Gone.png"}}, "the picture 'UI/Gone.png' was not found"},
        {{{"InitialLoadingTexture", ShippedAsset}}, "is not a PNG or JPEG picture"},
        {{{"InitialLoadingTexture", "../../etc/passwd"}}, "Not a resource name"},
        {{{"DefaultSortingLayerName", false}}, "type must be string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset.dump());
        try {
            UIAdminConfig::FromJson(c.asset);
            // Reached only when FromJson did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run, and the trace names the asset concerned.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
    }
}

}  // namespace
