// The level skip popup over a played level: the greyed skip button until a reason is ticked,
// "other" growing the panel around its centre with its text field, the free first skip and the
// advertisement of every later one, the skip event's reasons, and a skip without a session.

#include <gtest/gtest.h>

#include <string>

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/LevelSkipViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/GrayscaleShader.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/monetization/Ads.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::LevelSkipViewController;

// Each test starts from a level already being played. SetUp starts game, analytics and session in
// that order, then the ads, so a test only has to open the popup and act on it.
class LevelSkipTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        StartAnalytics();
        Data().CurrentLevel.SetValue(4);
        session = StartSession(Level01());
        RunFrames(120);
        Velmo::Ostrel::Monetization::Ads::EarlyInit();
        Velmo::Ostrel::Monetization::Ads::Init();
        // Seven frames of 0.1 s give the ads 0.7 s of game time to start and load before the first
        // press.
        RunFrames(7, 0.1);
    }

    // Thirty frames pass before the pointer is handed out, so tests read a settled popup and not
    // one on its first frame.
    LevelSkipViewController* Open() {
        LevelSkipViewController* popup = UIAdmin::Show<LevelSkipViewController>();
        RunFrames(30);
        return popup;
    }
    // The index of the reason button with this reason.
    static int IndexOf(const LevelSkipViewController& popup, std::string_view reason) {
        for (std::size_t i = 0; i < popup.ReasonButtons_.size(); ++i)
            if (popup.ReasonButtons_[i]->Reason() == reason) return static_cast<int>(i);
        // -1 means that no button carries the reason, so check the result before using it as an
        // index.
        return -1;
    }
    // 1 is fully grey and 0 full colour. It is read from the image's own material, so it tells
    // what is drawn.
    static float Grey(const Platform::Ref<Platform::UI::Image>& image) {
        return image->GetMaterial().GetFloat(Platform::GrayscaleShader::GrayscaleAmount);
    }
    // Where the panel's centre is, in world space.
    static Platform::Vector3 Centre(const Platform::RectTransform& panel) {
        // The rectangle is relative to the pivot. With height 100 and pivot 0.2, y is -20 and the
        // centre lies at -20 + 50 = 30 above the pivot.
        const Platform::Rect area = panel.GetRect();
        return panel.TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
    }
    static bool Interactable(const LevelSkipViewController& popup) {
        return popup.GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled();  // what takes its touches
    }
    std::vector<nlohmann::ordered_json> SkipEvents() { return AnalyticsEvents("level_skip"); }

    // Not owned here. A test that ends the session must also clear this pointer.
    ZuvodoRazidav::InGame::Session::GameSession* session = nullptr;
};

TEST_F(LevelSkipTest, TheSkipButtonIsGreyAndLockedUntilAReasonIsTicked) {
    LevelSkipViewController* popup = Open();
    ASSERT_GE(popup->ReasonButtons_.size(), 2u);
    struct Step {
        int toggle;
        bool active;
    };
    // The toggles add up: nothing, {0}, {0, 1}, {1}, then nothing again. The button stays active
    // as long as one reason is ticked, and -1 checks the state before any toggle.
    const Step steps[] = {{-1, false}, {0, true}, {1, true}, {0, true}, {1, false}};
    for (const Step& step : steps) {
        if (step.toggle >= 0) popup->ToggleReason(step.toggle);
        const std::string at = "after toggling " + std::to_string(step.toggle);
        EXPECT_EQ(popup->SkipButton_->IsInteractable(), step.active) << at;
        EXPECT_EQ(Grey(popup->ButtonImage_), step.active ? 0 : 1) << at;
        EXPECT_EQ(Grey(popup->AdIcon_), step.active ? 0 : 1) << at;
        EXPECT_EQ(popup->ButtonText_->ActiveSelf(), step.active) << at;
        EXPECT_EQ(popup->ButtonGrayText_->ActiveSelf(), !step.active) << at;
    }
    // Called directly, past the locked button, so the method's own check for a reason is what gets
    // tested.
    popup->Skip();
    EXPECT_TRUE(SkipEvents().empty()) << "nothing without a reason";
    EXPECT_FALSE(Data().HasUsedLevelSkip.Value());
}

TEST_F(LevelSkipTest, OtherGrowsThePanelAroundItsCentreAndShowsTheTextField) {
    LevelSkipViewController* popup = Open();
    Platform::RectTransform* panel = popup->Panel_.Get();
    // With a centred pivot the centre would stay by itself. At 0.2, growing by 100 would move it
    // up by (0.5 - 0.2) * 100 = 30 unless the popup corrects the position.
    panel->SetPivot({0.5f, 0.2f});
    const float height = panel->GetRect().height;
    ASSERT_FLOAT_EQ(height, popup->PanelHeight_);
    const Platform::Vector3 centre = Centre(*panel);
    EXPECT_FALSE(popup->InputArea_->ActiveSelf());
    const int other = IndexOf(*popup, "other");
    ASSERT_GE(other, 0);
    popup->ToggleReason(other);
    EXPECT_FLOAT_EQ(panel->GetRect().height, popup->PanelExpandedHeight_);
    const Platform::Vector3 grown = Centre(*panel);
    EXPECT_NEAR((grown - centre).Magnitude(), 0, 1e-3) << "the centre stays";
    EXPECT_TRUE(popup->InputArea_->ActiveSelf());
    popup->ToggleReason(other);
    EXPECT_FLOAT_EQ(panel->GetRect().height, popup->PanelHeight_);
    EXPECT_FALSE(popup->InputArea_->ActiveSelf());
}

TEST_F(LevelSkipTest, TheFirstSkipIsFreeAndSendsTheReasonsAscendingWithTheOtherText) {
    LevelSkipViewController* popup = Open();
    EXPECT_FALSE(popup->AdIcon_->GetGameObject()->ActiveSelf()) << "no advertisement sign before the first skip";
    const int other = IndexOf(*popup, "other");
    // "other" is ticked before 0, yet the event lists 0 first: the order comes from the index, not
    // from the ticking.
    popup->ToggleReason(other);
    popup->ToggleReason(0);
    popup->InputField_->SetTextWithoutNotify("too dark");
    // No frame runs between this press and the checks, so the free skip has to finish within the
    // press itself.
    popup->SkipButton_->Press();
    EXPECT_TRUE(Data().HasUsedLevelSkip.Value());
    EXPECT_FALSE(popup->IsVisible());
    const auto events = SkipEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["reasons"], "0," + std::to_string(other));
    EXPECT_EQ(events[0]["parameters"]["other_text"], "too dark");
    EXPECT_EQ(events[0]["parameters"]["level_id"], "level01");
    EXPECT_TRUE(session->LevelSuccessCalled()) << "completed as skipped";
}

TEST_F(LevelSkipTest, ALaterSkipNeedsAnAdvertisementDuringWhichThePopupIsLocked) {
    // Set before the popup opens, so it opens with the advertisement sign already showing.
    Data().HasUsedLevelSkip.SetValue(true);
    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "aborted");
    LevelSkipViewController* popup = Open();
    EXPECT_TRUE(popup->AdIcon_->GetGameObject()->ActiveSelf());
    popup->ToggleReason(0);
    popup->SkipButton_->Press();
    EXPECT_FALSE(Interactable(*popup));
    // Two seconds cover the aborted advertisement and its answer.
    RunFrames(20, 0.1);
    EXPECT_TRUE(Interactable(*popup)) << "a failed advertisement unlocks it";
    EXPECT_TRUE(SkipEvents().empty());
    EXPECT_FALSE(session->LevelSuccessCalled());
    EXPECT_EQ(AnalyticsEvents("Rewarded_Attempt").back()["parameters"]["reason"], "skip_level");

    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "success");
    // Reason 0 is still ticked from the first attempt, so the same popup can be pressed again
    // without another toggle.
    popup->SkipButton_->Press();
    RunFrames(20, 0.1);
    ASSERT_EQ(SkipEvents().size(), 1u);
    // With "other" not ticked the key is left out altogether, not sent as an empty text.
    EXPECT_FALSE(SkipEvents()[0]["parameters"].contains("other_text"));
    EXPECT_TRUE(session->LevelSuccessCalled());
}

TEST_F(LevelSkipTest, WithoutASessionTheSkipOnlyHidesThePopup) {
    LevelSkipViewController* popup = Open();
    session = nullptr;
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    RunFrames(2);
    // The popup may have gone together with the session. Opening it again then makes sure that
    // Skip runs on a visible one.
    if (!popup->IsVisible()) popup = Open();
    popup->ToggleReason(0);
    popup->Skip();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(SkipEvents().empty());
    // The first skip counts as used even though no level was completed and no event was sent.
    EXPECT_TRUE(Data().HasUsedLevelSkip.Value());
}

}  // namespace
