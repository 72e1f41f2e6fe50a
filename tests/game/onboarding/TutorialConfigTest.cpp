#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "game/config/GameConfig.h"
#include "game/main/GameTemplates.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/MoveTutorial.h"
#include "game/onboarding/ZoomTutorial.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "support/PlatformTest.h"

namespace TutorialTests {
namespace {

using ZuvodoRazidav::Config::GameConfig;
using ZuvodoRazidav::Onboarding::CollectItemTutorial;
using ZuvodoRazidav::Onboarding::ZoomTutorial;

class TutorialConfigTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ZuvodoRazidav::Main::GameTemplates::Register();
    }
};

// The generated content has eight levels: the first teaches collecting, the third zooming and a
// second collect, the fifth moving the view.
TEST_F(TutorialConfigTest, TheShippedSettingsHoldTheFourTutorialsOnTheShippedLevels) {
    const std::shared_ptr<GameConfig> config = Platform::SettingsAssets::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->OnboardingBackgroundTemplate(), nullptr);
    ASSERT_NE(config->ItemCollectTutorial_, nullptr);
    ASSERT_NE(config->ZoomTutorial_, nullptr);
    ASSERT_NE(config->ItemCollectSecondTutorial_, nullptr);
    ASSERT_NE(config->MoveTutorial_, nullptr);
    EXPECT_EQ(config->ItemCollectTutorial_->LevelIndex(), 0);
    EXPECT_NE(config->ItemCollectTutorial_->CollectTutorialCollectInfoView_, nullptr);
    EXPECT_EQ(config->ZoomTutorial_->LevelIndex(), 2);
    EXPECT_EQ(config->ItemCollectSecondTutorial_->LevelIndex(), 2);
    EXPECT_TRUE(config->ItemCollectSecondTutorial_->MoveSecondTarget_);
    EXPECT_EQ(config->MoveTutorial_->LevelIndex(), 4);
    EXPECT_NE(config->MoveTutorial_->MoveInfoTemplate_, nullptr);
    EXPECT_NE(config->LocalizationConfig(), nullptr);
}

// The last slot: the arena timer's tutorial, on whichever level an arena round is played.
TEST_F(TutorialConfigTest, TheShippedSettingsHoldTheArenaTimerTutorial) {
    const std::shared_ptr<GameConfig> config = Platform::SettingsAssets::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->EliteRoundsTimerTutorial(), nullptr);
    EXPECT_EQ(config->EliteRoundsTimerTutorial()->AnalyticsName(), "EliteRoundsTimer");
    EXPECT_FLOAT_EQ(config->EliteRoundsTimerTutorial()->InitialDelay(), 0.5f);
}

TEST_F(TutorialConfigTest, ATutorialKeepsItsDefaultsAndRefusesWhatCannotWork) {
    const auto defaults = CollectItemTutorial::FromJson(nlohmann::json::object());
    EXPECT_EQ(defaults->LevelIndex(), 0);
    EXPECT_FLOAT_EQ(defaults->InitialDelay(), 0.5f);
    EXPECT_TRUE(defaults->UseBackground_);
    EXPECT_TRUE(defaults->ZoomOut_);
    EXPECT_FLOAT_EQ(defaults->ZoomAmount_, 20);
    EXPECT_FALSE(defaults->MoveSecondTarget_);
    const auto zoom = ZoomTutorial::FromJson(nlohmann::json::parse(R"({"_LevelIndex": 4, "_ZoomThreshold": 3})"));
    EXPECT_EQ(zoom->LevelIndex(), 4);
    EXPECT_FLOAT_EQ(zoom->ZoomThreshold_, 3);
    EXPECT_FLOAT_EQ(zoom->BackgroundAlpha_, 0.2f);

    EXPECT_THROW(ZoomTutorial::FromJson(nlohmann::json::parse(R"({"_ZoomInfoTemplate": "No/Such"})")),
                 Platform::FormatException);
    EXPECT_THROW(CollectItemTutorial::FromJson(nlohmann::json::parse(R"({"_ZoomInSettings": {"_Duration": 1e999}})")),
                 std::exception);
}

}  // namespace
}  // namespace TutorialTests
