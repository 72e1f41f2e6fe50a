// The settings popup over the started game: its switches, the brightness slider, the legal pages,
// and what it offers inside a level.

#include <gtest/gtest.h>

#include <string>
#include "platform/ui/EventSystem.h"
#include <vector>

#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/ui/viewcontrollers/settings/LanguageViewController.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "game/utilities/BrightnessAdmin.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/android/ActivityStarts.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/RectTransform.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::Settings::LanguageViewController;
using ZuvodoRazidav::UI::ViewControllers::Settings::SettingsViewController;
using ZuvodoRazidav::Utilities::BrightnessAdmin;

class SettingsTest : public SessionTest {
protected:
    SettingsViewController* Show() {
        SettingsViewController* popup = UIAdmin::Show<SettingsViewController>();
        RunFrames(60);
        EXPECT_TRUE(UIAdmin::IsVisible<SettingsViewController>());
        return popup;
    }
    // The screen pixel at a fraction of the rectangle's width, halfway up (an overlay canvas: its
    // world is the screen).
    static Platform::Vector2 ScreenPoint(Platform::Component* component, float across) {
        const auto corners = dynamic_cast<Platform::RectTransform*>(component->GetTransform())->GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * across, (corners[0].y + corners[2].y) / 2};
    }
    // A finger down at one fraction of the slider, moved to the other, and up, through the event
    // system the program's first scene has; the start-up's overlays (which stand still here) taken
    // away first, or they would take the finger.
    void Drag(SettingsViewController& popup, float from, float to) {
        if (!Platform::UI::EventSystem::Current())
            Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        HideStartUpOverlays();
        Platform::UI::Slider* slider = popup.BrightnessSlider_.GetOrNull();
        Platform::InputInjection::PressFinger(0, ScreenPoint(slider, from));
        RunFrames(1);
        Platform::InputInjection::MoveFinger(0, ScreenPoint(slider, to));
        RunFrames(1);
        Platform::InputInjection::ReleaseFinger(0);
        RunFrames(2);
    }
};

TEST_F(SettingsTest, OpeningShowsTheBrightnessWithoutStoringAChoice) {
    StartGame();
    BrightnessAdmin::SetBrightness(0.6f);
    for (int opening = 0; opening < 2; ++opening) {
        SettingsViewController* popup = Show();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->BrightnessSlider_->Value(), 0.6f);
        popup->CloseButton_->Press();
        RunFrames(60);
    }
    EXPECT_FALSE(Data().UserHasSetBrightness.Value()) << "no touch, no choice";
    EXPECT_FLOAT_EQ(BrightnessAdmin::GetBrightness(), 0.6f);
    EXPECT_TRUE(AnalyticsEvents("brightness").empty());
}

TEST_F(SettingsTest, ADragSendsOneBrightnessEventUnlessReleasedWhereItStarted) {
    StartGame();
    SettingsViewController* popup = Show();
    ASSERT_NE(popup, nullptr);
    Drag(*popup, 0.5f, 0.8f);
    EXPECT_TRUE(Data().UserHasSetBrightness.Value());
    EXPECT_NEAR(BrightnessAdmin::GetBrightness(), 0.8f, 0.01f);
    const auto events = AnalyticsEvents("brightness");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0]["parameters"]["brightness"].get<float>(), 0.8f, 0.01f);

    Drag(*popup, 0.8f, 0.8f);
    EXPECT_EQ(AnalyticsEvents("brightness").size(), 1u) << "released at its starting value";
}

TEST_F(SettingsTest, TheSwitchesChangeTheSessionAndTheirStatesSurviveARestart) {
    StartGame();
    SettingsViewController* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MusicToggle_->IsOn());
    popup->MusicToggle_->Button_->Press();
    popup->HapticToggle_->Button_->Press();
    RunFrames(30);
    EXPECT_FALSE(ZuvodoRazidav::Main::Game::AudioSession()->GetSessionState().MusicEnabled) << "at once";
    EXPECT_FALSE(Data().HapticEnabled.Value());

    RestartGame();
    popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->MusicToggle_->IsOn());
    EXPECT_TRUE(popup->SoundToggle_->IsOn());
    EXPECT_FALSE(popup->HapticToggle_->IsOn());
}

TEST_F(SettingsTest, TheLegalPagesOpenInTheBrowserAndTheLanguagePopupOnlyCloses) {
    StartGame();
    SettingsViewController* popup = Show();
    ASSERT_NE(popup, nullptr);
    popup->TermsButton_->Press();
    popup->PrivacyButton_->Press();
    const std::vector<Platform::Intent> started = Platform::ActivityStarts::Started();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].data, SettingsViewController::StudioWebsite() + "/termsofuse.html");
    EXPECT_EQ(started[1].data, SettingsViewController::StudioWebsite() + "/privacypolicy.html");
    EXPECT_FALSE(popup->HomeButton_->GetGameObject()->ActiveSelf()) << "not in a level";
    EXPECT_FALSE(popup->SkipButton_->GetGameObject()->ActiveSelf());

    popup->LanguageButton_->Press();
    RunFrames(60);
    LanguageViewController* language = UIAdmin::GetVisible<LanguageViewController>();
    ASSERT_NE(language, nullptr);
    const auto before = Kivo::Systems::Localization::LocalizationAdmin::CurrentLanguage();
    language->SelectButton_->Press();
    RunFrames(60);
    EXPECT_FALSE(UIAdmin::IsVisible<LanguageViewController>());
    EXPECT_EQ(Kivo::Systems::Localization::LocalizationAdmin::CurrentLanguage(), before);
}

TEST_F(SettingsTest, InALevelHomeShowsAndTheSkipButtonComesWithItsLayoutWhereSkippingIsOn) {
    struct Layout {
        float bottomTop, bottomHeight, homeY, lastRowY, designedHeight, homeOffset;
    };
    // The first start, then one restart with the other settings.
    auto layoutIn = [this](const char* levelSettings, bool skip) {
        SetRemoteValues({{"KIVO_level_settings", levelSettings}});
        if (ZuvodoRazidav::Main::Game::PersistentDataHandler())
            RestartGame();
        else
            StartGame();
        // A level past the first ones, whose start-up brings no tutorial and no rating popup.
        Data().CurrentLevel.SetValue(3);
        EXPECT_NE(StartSession(Level01()), nullptr);
        SettingsViewController* popup = Show();
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup->HomeButton_->GetGameObject()->ActiveSelf());
        EXPECT_EQ(popup->SkipButton_->GetGameObject()->ActiveSelf(), skip);
        EXPECT_EQ(popup->SkipButtonSeperator_->ActiveSelf(), skip);
        Platform::RectTransform* bottom = popup->BottomView_.GetOrNull();
        auto* restoreRow = dynamic_cast<Platform::RectTransform*>(popup->RestoreButton_->GetTransform()->Parent());
        const Layout layout{bottom->GetWorldCorners()[1].y, bottom->GetRect().height,
                            dynamic_cast<Platform::RectTransform*>(popup->HomeButton_->GetTransform())->AnchoredPosition().y,
                            restoreRow->AnchoredPosition().y, popup->BottomViewHeight_, popup->HomeButtonVerticalOffset_};
        // The level ends before the next start, as going home ends it.
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        UIAdmin::Clear();
        RunFrames(2);
        return layout;
    };
    const Layout plain = layoutIn(R"({"LevelSkipEnabled": false})", false);
    const Layout skipping = layoutIn(R"({"LevelSkipEnabled": true})", true);
    EXPECT_FLOAT_EQ(skipping.bottomHeight, skipping.designedHeight);
    EXPECT_GT(skipping.bottomHeight, plain.bottomHeight);
    EXPECT_NEAR(skipping.bottomTop, plain.bottomTop, 0.01f) << "the bottom view keeps its top edge";
    EXPECT_NEAR(skipping.homeY - plain.homeY, skipping.homeOffset, 0.01f);
    EXPECT_FLOAT_EQ(skipping.lastRowY, plain.lastRowY) << "the rows above the skip button stay";
}

}  // namespace
}  // namespace GameTests
