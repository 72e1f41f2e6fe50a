// The tracking re-enable prompt: its settings, the pacing after full-screen ads, its analytics and
// the visit to the system settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/UserData.h"
#include "sdk/core/tools/NativeConsentBeggar.h"
#include "sdk/core/tools/internal/BaseNativeConsentBeggar.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/internal/BaseAnalyticsManager.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/privacy/BaseNativeConsent.h"
#include "sdk/privacy/NativeConsentManager.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Monetization::AdCallbacks;
using Velmo::Ostrel::Privacy::AuthorizationStatus;
using Velmo::Ostrel::Tools::NativeConsentBeggar;
using Velmo::Ostrel::Tools::Internal::Action;

// The tracking authorization of a platform that asks (Android never denies it).
class TrackingConsent : public Velmo::Ostrel::Privacy::BaseNativeConsent {
public:
    AuthorizationStatus status = AuthorizationStatus::Denied;
    bool shownBefore = true;

    AuthorizationStatus GetAuthorizationStatus() override { return status; }
    // Never calls back, so no advertising id arrives in these tests.
    void GetAdIdAsync(AdIdCallback) override {}
    bool IsPopupShownBefore() override { return shownBefore; }
};

// Replaces the tracking authorization with one whose answers the tests set, by default denied with
// the platform prompt already shown, the one combination in which an offer may be made.
class NativeConsentBeggarTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        AppPauseTracker::Init();
        auto made = std::make_unique<TrackingConsent>();
        // Taken before the move, which leaves `made` empty.
        consent = made.get();
        Velmo::Ostrel::Privacy::NativeConsentManager::SetInstanceForTests(std::move(made));
    }
    // Kept out of SetUp so that a test can store progress or serve remote settings before
    // analytics and the prompt are initialised.
    void Start() {
        StartAnalytics();
        NativeConsentBeggar::Init();
    }
    static void SetProgress(int progress) { PlayerPrefs::SetInt(Velmo::Ostrel::Core::UserData::PROGRESS_KEY, progress); }
    // Writes the counter where the analytics manager keeps its impressions, so no ads have to be
    // played to reach a count.
    static void SetInterstitialsSeen(int count) {
        PlayerPrefs::SetInt(std::string(Velmo::Ostrel::GameData::Internal::BaseAnalyticsManager::IMPRESSION_COUNT_PREFIX) +
                                "Inter",
                            count);
    }
    // Reads the prompt's history from the events sent: 0 is an offer, 1 the choice to go to the
    // settings, -1 the choice to be asked later. The 1 says nothing about whether tracking was
    // then allowed.
    std::vector<int> Statuses() const {
        std::vector<int> statuses;
        for (const json& parameters : Events("tracking_enable_popup")) statuses.push_back(parameters["status"]);
        return statuses;
    }

    // Borrowed: the consent manager owns the object, which was moved into it in SetUp.
    TrackingConsent* consent = nullptr;
};

// Progress and interstitials are high here, so it is the missing remote value, with the default
// settings it leaves, that prevents the offer.
TEST_F(NativeConsentBeggarTest, WithoutARemoteValueNothingHappensAfterAds) {
    SetProgress(30);
    SetInterstitialsSeen(10);
    Start();
    EXPECT_EQ(NativeConsentBeggar::Config(), NativeConsentBeggar::PopupSettings{});
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_TRUE(Statuses().empty());
    EXPECT_FALSE(NativeConsentBeggar::IsPopupShown());
}

// An offer needs at least 3 interstitials, a progress below 50 and at least 10 levels since the
// last offer, counted from 0 at first. Only an offer moves the last level: the refusal at 10 with
// 2 interstitials leaves it at 0, so the next step is still offered. After that 19 - 10 = 9 is too
// early and 20 - 10 = 10 is enough. At 50 the distance and the ads would do, but the stop level
// refuses.
TEST_F(NativeConsentBeggarTest, TheOffersArePacedByLevelInterstitialsIntervalAndStop) {
    Serve(NativeConsentBeggar::POPUP_PARAM_KEY,
          R"({"start_level": 5, "start_inter_count": 3, "interval": 10, "stop_level": 50})");
    Start();
    struct Step {
        int progress;
        int interstitials;
        bool offered;
    };
    const Step steps[] = {
        {5, 3, false},   // 5 - 0 < 10
        {10, 2, false},  // fewer than 3 interstitials
        {10, 3, true},   // 10 becomes the last level
        {19, 5, false},
        {20, 5, true},
        {50, 9, false},  // the stop level
    };
    for (const Step& step : steps) {
        SetProgress(step.progress);
        SetInterstitialsSeen(step.interstitials);
        // Statuses accumulate over the steps, so each step is judged by whether the list grew.
        const std::size_t before = Statuses().size();
        AdCallbacks::RaiseInterstitialAdDismissed();
        EXPECT_EQ(Statuses().size() > before, step.offered) << step.progress << " " << step.interstitials;
    }
    EXPECT_EQ(NativeConsentBeggar::GetLastPopupLevel(), 20);
    EXPECT_TRUE(NativeConsentBeggar::IsPopupShown());
}

TEST_F(NativeConsentBeggarTest, OnlyADeniedStatusWithThePlatformPromptShownBeforeIsAsked) {
    // These settings let progress 5 through on every count, which leaves the authorization status
    // and the earlier platform prompt to decide.
    Serve(NativeConsentBeggar::POPUP_PARAM_KEY,
          R"({"start_level": 0, "start_inter_count": 0, "interval": 0, "stop_level": 100})");
    Start();
    SetProgress(5);
    struct Case {
        AuthorizationStatus status;
        bool shownBefore;
        bool asked;
    };
    const Case cases[] = {
        {AuthorizationStatus::Denied, true, true},         {AuthorizationStatus::Denied, false, false},
        {AuthorizationStatus::Restricted, true, false},    {AuthorizationStatus::DeniedFromSettings, true, false},
        {AuthorizationStatus::NotDetermined, true, false}, {AuthorizationStatus::Authorized, true, false},
    };
    for (const Case& c : cases) {
        consent->status = c.status;
        consent->shownBefore = c.shownBefore;
        EXPECT_EQ(NativeConsentBeggar::CanShowPopup(), c.asked) << static_cast<int>(c.status) << " " << c.shownBefore;
    }
}

// The service of a platform that shows the prompt: the test chooses its answer.
class AnsweringBeggar : public Velmo::Ostrel::Tools::Internal::BaseNativeConsentBeggar {
public:
    // Shows nothing and answers nothing by itself. It keeps the texts and both callbacks, and the
    // test calls one of them later as the player's choice.
    void ShowEnableTrackingPopup(const std::string& shownTitle, const std::string& shownMessage, const Action& positive,
                                 const Action& negative) override {
        title = shownTitle;
        message = shownMessage;
        goToSettings = positive;
        askLater = negative;
    }
    std::string title, message;
    Action goToSettings, askLater;
};

class TrackingSettingsVisitTest : public NativeConsentBeggarTest {
protected:
    void SetUp() override {
        NativeConsentBeggarTest::SetUp();
        auto made = std::make_unique<AnsweringBeggar>();
        beggar = made.get();
        // The service is exchanged before Start, so that Init and the later offers work with this
        // one.
        NativeConsentBeggar::SetInstanceForTests(std::move(made));
        Serve(NativeConsentBeggar::POPUP_PARAM_KEY,
              R"({"start_level": 0, "start_inter_count": 0, "interval": 1, "stop_level": 100})");
        Start();
        // With interval 1 and no earlier offer, progress 3 is enough for the first dismissed ad to
        // bring up the prompt.
        SetProgress(3);
    }
    // The system's pause and resume of the app while its settings page is in front.
    void VisitTheSettings(AuthorizationStatus chosen) {
        // The status changes between pause and resume, as it would on the settings page, so the
        // resume is the first moment at which the new answer can be noticed.
        Engine().SetPause(true);
        RunFrames(1);
        consent->status = chosen;
        Engine().SetPause(false);
        RunFrames(2);
    }

    // Borrowed: ownership went to NativeConsentBeggar in SetUp.
    AnsweringBeggar* beggar = nullptr;
};

TEST_F(TrackingSettingsVisitTest, TheOfferShowsTheSdksTextsAndAskingLaterIsReported) {
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(beggar->title, "%@") << "no text tables ship; the missing-text marker";
    EXPECT_EQ(beggar->message, "%@");
    // Adds the -1 after the 0 of the offer and leaves no pause reason behind, since the app was
    // never sent to the settings.
    beggar->askLater();
    EXPECT_EQ(Statuses(), (std::vector<int>{0, -1}));
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None);
}

// The settings page pauses the app while SettingsOpened is in force, so the pause tracker never
// changes state for it; the host's resume ends the visit.
TEST_F(TrackingSettingsVisitTest, TheResumeFromTheSettingsEndsThePauseAndAnAcceptanceIsSentOnce) {
    AdCallbacks::RaiseInterstitialAdDismissed();
    // Choosing the settings sets the pause reason before the system pauses the app, so that this
    // pause can be told from one the player causes.
    beggar->goToSettings();
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::SettingsOpened);
    VisitTheSettings(AuthorizationStatus::Authorized);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None);
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    EXPECT_EQ(Statuses(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Events("tracking_popup_accepted").size(), 1u);
    EXPECT_TRUE(NativeConsentBeggar::IsEventSent());
    // The offers stop, and the next start sends nothing again.
    consent->status = AuthorizationStatus::Denied;
    // 10 - 3 = 7 levels and a denied status would allow another offer. What stops it is the
    // acceptance already sent.
    SetProgress(10);
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(Statuses().size(), 2u);
    consent->status = AuthorizationStatus::Authorized;
    // A second Init plays the next start with tracking authorized; the remembered event keeps it
    // from being sent twice.
    NativeConsentBeggar::Init();
    EXPECT_EQ(Events("tracking_popup_accepted").size(), 1u);
    // A later pause of the app is the player's own again.
    Engine().SetPause(true);
    // No reason was announced for this pause, so it is Unknown. A SettingsOpened left over from
    // the visit would show up here.
    RunFrames(1);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::Unknown);
}

TEST_F(TrackingSettingsVisitTest, AVisitThatLeavesTrackingDeniedKeepsTheOffersGoing) {
    AdCallbacks::RaiseInterstitialAdDismissed();
    beggar->goToSettings();
    VisitTheSettings(AuthorizationStatus::Denied);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None);
    EXPECT_TRUE(Events("tracking_popup_accepted").empty());
    // The first offer was at 3, so 4 - 3 = 1 just meets the interval. The list ends up as offer,
    // settings chosen, offer again: the 1 is there although tracking stayed denied.
    SetProgress(4);
    AdCallbacks::RaiseInterstitialAdDismissed();
    EXPECT_EQ(Statuses(), (std::vector<int>{0, 1, 0}));
}

class TrackingStartTest : public NativeConsentBeggarTest {};

// Being authorized is not enough to count as an acceptance; the prompt must have been offered
// before. Once it is marked as shown, the first of the three starts sends the event and the other
// two find it sent.
TEST_F(TrackingStartTest, APlayerOfferedThePromptAndAuthorizedAtStartIsCountedOnceAcrossStarts) {
    consent->status = AuthorizationStatus::Authorized;
    StartAnalytics();
    NativeConsentBeggar::Init();
    EXPECT_TRUE(Events("tracking_popup_accepted").empty()) << "never offered";
    NativeConsentBeggar::SetPopupShown();
    for (int start = 0; start < 3; ++start) NativeConsentBeggar::Init();
    EXPECT_EQ(Events("tracking_popup_accepted").size(), 1u);
}

}  // namespace
}  // namespace SdkTests
