/*
 * Checks that the shipped settings and small hand-written JSON objects turn into the tutorial data
 * the game relies on. The shipped tests load the GameConfig asset and inspect its slots, level
 * indices and templates, while the others call the FromJson functions directly to pin down
 * defaults, overrides and refused input. No session is started, so the tutorials are examined as
 * plain data. Both routes look up templates by name, so the fixture registers them first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "game/config/GameConfig.h"
#include "game/main/GameTemplates.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/CompassTutorial.h"
#include "game/onboarding/HintTutorial.h"
#include "game/onboarding/ItemBarTutorial.h"
#include "game/onboarding/MoveTutorial.h"
#include "game/onboarding/ZoomTutorial.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "support/PlatformTest.h"

namespace TutorialTests {
namespace {

using ZuvodoRazidav::Config::GameConfig;
using ZuvodoRazidav::Onboarding::CollectItemTutorial;
using ZuvodoRazidav::Onboarding::ItemBarTutorial;
using ZuvodoRazidav::Onboarding::ZoomTutorial;

class TutorialConfigTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Has to come before any settings are read: names such as Onboarding/CompassInfo are
        // expected to resolve to a template, and an unknown name is expected to throw.
        ZuvodoRazidav::Main::GameTemplates::Register();
    }
};

// The generated content has eight levels: the first teaches collecting, the second the item bar,
// the third zooming and a second collect, the fifth moving the view.
TEST_F(TutorialConfigTest, TheShippedSettingsHoldTheTutorialsOnTheShippedLevels) {
    const std::shared_ptr<GameConfig> config = Platform::SettingsAssets::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    // Pointers that are dereferenced further down are asserted, which ends the test on null
    // instead of crashing it; the remaining checks use EXPECT so that one run reports several
    // wrong values.
    ASSERT_NE(config->OnboardingBackgroundTemplate(), nullptr);
    ASSERT_NE(config->ItemCollectTutorial_, nullptr);
    ASSERT_NE(config->ZoomTutorial_, nullptr);
    ASSERT_NE(config->ItemCollectSecondTutorial_, nullptr);
    ASSERT_NE(config->MoveTutorial_, nullptr);
    // Level indices count from zero, so 0 is the first level and the 4 expected of the move
    // tutorial is the fifth.
    EXPECT_EQ(config->ItemCollectTutorial_->LevelIndex(), 0);
    EXPECT_NE(config->ItemCollectTutorial_->CollectTutorialCollectInfoView_, nullptr);
    EXPECT_EQ(config->ZoomTutorial_->LevelIndex(), 2);
    EXPECT_EQ(config->ItemCollectSecondTutorial_->LevelIndex(), 2);
    // The default is false, so this also shows that the value came from the shipped settings.
    EXPECT_TRUE(config->ItemCollectSecondTutorial_->MoveSecondTarget_);
    EXPECT_EQ(config->MoveTutorial_->LevelIndex(), 4);
    EXPECT_NE(config->MoveTutorial_->MoveInfoTemplate_, nullptr);
    ASSERT_NE(config->ItemBarTutorial_, nullptr);
    EXPECT_EQ(config->ItemBarTutorial_->LevelIndex(), 1);
    EXPECT_NE(config->ItemBarTutorial_->ItemBarInfoTemplate_, nullptr);
    EXPECT_NE(config->ItemBarTutorial_->OverlayViewTemplate_, nullptr);
    EXPECT_GT(config->ItemBarTutorial_->ZoomOutSettings_.Duration(), 0);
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
    // An empty object is valid input: absent keys leave the defaults in place and nothing throws.
    const auto defaults = CollectItemTutorial::FromJson(nlohmann::json::object());
    EXPECT_EQ(defaults->LevelIndex(), 0);
    EXPECT_FLOAT_EQ(defaults->InitialDelay(), 0.5f);
    EXPECT_TRUE(defaults->UseBackground_);
    EXPECT_TRUE(defaults->ZoomOut_);
    EXPECT_FLOAT_EQ(defaults->ZoomAmount_, 20);
    EXPECT_FALSE(defaults->MoveSecondTarget_);
    // Keys carry a leading underscore, and overriding some leaves the rest alone: the alpha is not
    // given here and stays at 0.2.
    const auto zoom = ZoomTutorial::FromJson(nlohmann::json::parse(R"({"_LevelIndex": 4, "_ZoomThreshold": 3})"));
    EXPECT_EQ(zoom->LevelIndex(), 4);
    EXPECT_FLOAT_EQ(zoom->ZoomThreshold_, 3);
    EXPECT_FLOAT_EQ(zoom->BackgroundAlpha_, 0.2f);

    // A template name that is given but unknown throws while the settings are read, unlike an
    // absent key, which leaves the template null.
    EXPECT_THROW(ZoomTutorial::FromJson(nlohmann::json::parse(R"({"_ZoomInfoTemplate": "No/Such"})")),
                 Platform::FormatException);
    EXPECT_THROW(ItemBarTutorial::FromJson(nlohmann::json::parse(R"({"_OverlayViewTemplate": "No/Such"})")),
                 Platform::FormatException);
    // 1e999 does not fit a double, so nlohmann's parser already throws its own out_of_range before
    // FromJson is entered; hence the expected type is the common base.
    EXPECT_THROW(CollectItemTutorial::FromJson(nlohmann::json::parse(R"({"_ZoomInSettings": {"_Duration": 1e999}})")),
                 std::exception);
}

// The hint is taught on the fifth level, the compass from the seventh on (the sixth asks for a
// rating).
TEST_F(TutorialConfigTest, TheShippedSkillTutorialsAreDeferredOnLaterLevelsWithTheirPanelsAndOverlay) {
    const std::shared_ptr<GameConfig> config = Platform::SettingsAssets::Load<GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    // The cast gives null for an empty slot as well as for a tutorial of another type, so the
    // asserts below cover both.
    const auto hint = std::dynamic_pointer_cast<ZuvodoRazidav::Onboarding::HintTutorial>(config->HintTutorial_);
    const auto compass = std::dynamic_pointer_cast<ZuvodoRazidav::Onboarding::CompassTutorial>(config->CompassTutorial_);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(compass, nullptr);
    struct Case {
        const ZuvodoRazidav::Onboarding::SkillTutorial* tutorial;
        int levelIndex;
    };
    // The raw pointers stay valid because hint and compass own the tutorials until the test ends.
    for (const Case c : {Case{hint.get(), 4}, Case{compass.get(), 6}}) {
        SCOPED_TRACE(c.tutorial->AnalyticsName());
        EXPECT_TRUE(c.tutorial->IsDeferred());
        EXPECT_EQ(c.tutorial->LevelIndex(), c.levelIndex);
        EXPECT_EQ(c.tutorial->UnlockThreshold_, 3);
        EXPECT_FLOAT_EQ(c.tutorial->InitialDelay(), 0.5f);
        EXPECT_NE(c.tutorial->InfoTemplate_, nullptr);
        EXPECT_NE(c.tutorial->OverlayViewTemplate_, nullptr);
    }
    EXPECT_NE(hint->InfoTemplate_, compass->InfoTemplate_) << "each explains its own skill";
}

TEST_F(TutorialConfigTest, ASkillTutorialReadsItsOwnPanelMemberAndRefusesAnUnknownTemplate) {
    using ZuvodoRazidav::Onboarding::CompassTutorial;
    using ZuvodoRazidav::Onboarding::HintTutorial;
    const auto defaults = HintTutorial::FromJson(nlohmann::json::object());
    EXPECT_EQ(defaults->UnlockThreshold_, 3);
    EXPECT_FLOAT_EQ(defaults->InitialDelay(), 0.5f);
    EXPECT_EQ(defaults->InfoTemplate_, nullptr);
    // The hint's key holds a name that would throw if it were looked up, so getting a compass
    // tutorial back at all shows that the key was ignored.
    const auto compass = CompassTutorial::FromJson(nlohmann::json::parse(
        R"({"_CompassInfoTemplate": "Onboarding/CompassInfo", "_HintInfoTemplate": "No/Such", "_UnlockThreshold": 5})"));
    EXPECT_NE(compass->InfoTemplate_, nullptr) << "the hint's member is not the compass's";
    EXPECT_EQ(compass->UnlockThreshold_, 5);
    EXPECT_THROW(HintTutorial::FromJson(nlohmann::json::parse(R"({"_HintInfoTemplate": "No/Such"})")),
                 Platform::FormatException);
    EXPECT_THROW(CompassTutorial::FromJson(nlohmann::json::parse(R"({"_OverlayViewTemplate": "No/Such"})")),
                 Platform::FormatException);
}

}  // namespace
}  // namespace TutorialTests
