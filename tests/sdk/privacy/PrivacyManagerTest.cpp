// The consent request's triggers and paths beyond the loader's: the level-based and the
// scene-unloaded triggers, revisits, dropped requests, the privacy notice of a build without ads.

#include <gtest/gtest.h>

#include "platform/android/ActivityStarts.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/privacy/DefaultPrivacyPopup.h"
#include "sdk/privacy/PrivacyManager.h"
#include "sdk/privacy/PrivacyNoticeManager.h"
#include "sdk/privacy/PrivacyTest.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/OstrelData.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::Privacy::DefaultPrivacyPopup;
using Velmo::Ostrel::Privacy::PrivacyManager;
using Velmo::Ostrel::Privacy::PrivacyNoticeManager;
using Velmo::Ostrel::Privacy::TCFManager;
using Velmo::Ostrel::Privacy::TCFStatus;

class PrivacyManagerTest : public PrivacyTest {
protected:
    PrivacyManagerTest() { developmentBuild = true; }
    std::size_t Lines(std::string_view line) const { return console.WithFirstLine(line).size(); }
};

TEST_F(PrivacyManagerTest, InitLogsTheRequiredProgressOfTheRemoteValue) {
    SetRemoteValue("OST_privacy_required_progress", "3");
    Start();
    EXPECT_EQ(PrivacyManager::RequiredProgress(), 3);
    EXPECT_EQ(Lines("OSTREL/PRV: Required progress:3"), 1u);
}

class UsPrivacyManagerTest : public PrivacyManagerTest {
protected:
    UsPrivacyManagerTest() { region = "US"; }
};

TEST_F(UsPrivacyManagerTest, TheLevelBasedRequestAsksAgainOnceAtTheRequiredProgress) {
    Start();
    RunFrames(2, Frame);
    ASSERT_TRUE(Initializer::PostPrivacySystemsInitialized());
    Velmo::Ostrel::Core::UserData::SetProgress(4);
    EXPECT_EQ(Lines("OSTREL/PRV: User progress:4"), 1u);
    EXPECT_FALSE(PrivacyManager::IsFirstRequest());
    Velmo::Ostrel::Core::UserData::SetProgress(5);
    EXPECT_EQ(Lines("OSTREL/PRV: Has TCF been shown before: False"), 1u);
    EXPECT_EQ(Lines("OSTREL/PRV: Has GDPR been shown before: False"), 1u);
    EXPECT_EQ(Lines("OSTREL/PRV: Showing level based privacy consent"), 1u);
    EXPECT_FALSE(PrivacyManager::IsFirstRequest()) << "the first-request flow ran again";
    Velmo::Ostrel::Core::UserData::SetProgress(6);
    EXPECT_EQ(Lines("OSTREL/PRV: User progress:6"), 0u) << "the listener went";
}

TEST_F(UsPrivacyManagerTest, AFormShownBeforeKeepsTheLevelBasedRequestAway) {
    Platform::PlayerPrefs::SetInt(TCFManager::SHOW_COUNT_KEY, 1);
    Start();
    RunFrames(2, Frame);
    Velmo::Ostrel::Core::UserData::SetProgress(5);
    EXPECT_EQ(Lines("OSTREL/PRV: Has TCF been shown before: True"), 1u);
    EXPECT_EQ(Lines("OSTREL/PRV: Showing level based privacy consent"), 0u);
}

// The loader ran out of time while the CMP was loading: the unload of the first scene starts the
// request at once, which times out at once on the loader's spent budget.
TEST_F(PrivacyManagerTest, AfterAHoldThatTimedOutTheFirstSceneUnloadStartsTheRequest) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "never");
    Start();
    ASSERT_TRUE(RunUntil([] { return !Initializer::LoaderHoldRequired(); }, 80));
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized()) << "the loader started no request";
    EXPECT_TRUE(PrivacyManager::IsFirstRequest());
    Platform::SceneManager::Current().LoadScene("Home");
    EXPECT_EQ(TCFManager::Status(), TCFStatus::TimedOut);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
}

TEST_F(PrivacyManagerTest, AnUnloadBeforeTheWaitIsOverWaitsForIt) {
    Platform::Vendors::VendorSettings::ChooseOutcome("consent", "never");
    Start();
    RunFrames(20, Frame);  // 2 s, the hold still on
    Platform::SceneManager::Current().LoadScene("Home");
    EXPECT_TRUE(PrivacyManager::IsFirstRequest());
    EXPECT_TRUE(RunUntil([] { return !PrivacyManager::IsFirstRequest(); }, 40)) << "at 5 s after Init";
}

TEST_F(PrivacyManagerTest, ARevisitBeforeAnyRequestRunsTheFirstRequestFlow) {
    Start();
    PrivacyManager::ReopenPrivacyView();
    EXPECT_EQ(Lines("OSTREL/PRV: AskConsent called with isRevisiting = true, but it's actually the first request, "
                    "first request flow will be applied"),
              1u);
    EXPECT_FALSE(PrivacyManager::IsFirstRequest());
    PrivacyManager::ReopenPrivacyView();
    EXPECT_TRUE(PrivacyManager::ConsentFlowRunning()) << "the second one is dropped";
    PrivacyManager::AskConsentInternal(false);
    EXPECT_EQ(Lines("OSTREL/PRV: AskConsent called with isRevisiting = false, but it's not the first request"), 0u)
        << "dropped before the check";
    ASSERT_TRUE(RunUntil([] { return !PrivacyManager::ConsentFlowRunning(); }));
    PrivacyManager::AskConsentInternal(false);
    EXPECT_EQ(Lines("OSTREL/PRV: AskConsent called with isRevisiting = false, but it's not the first request"), 1u);
}

class NoAdsPrivacyManagerTest : public PrivacyManagerTest {
protected:
    NoAdsPrivacyManagerTest() { adsAvailable = false; }
};

TEST_F(NoAdsPrivacyManagerTest, ABuildWithoutAdsShowsTheNoticeOnceAndWaitsForIt) {
    Start();
    ASSERT_TRUE(RunUntil([] { return PrivacyNoticeManager::InfoPopup() != nullptr; }));
    RunFrames(3, Frame);
    EXPECT_FALSE(Initializer::PostPrivacySystemsInitialized());
    DefaultPrivacyPopup* popup = PrivacyNoticeManager::InfoPopup()->GetComponent<DefaultPrivacyPopup>();
    for (Platform::UI::Button* button : {popup->ContinueButton(), popup->PrivacyPolicyButton()})
        EXPECT_EQ(ButtonPressedAt(ScreenCentre(*button)), button) << button->GetGameObject()->Name() << " takes no tap";
    popup->PrivacyPolicyButton()->Press();
    EXPECT_EQ(Platform::ActivityStarts::Started().size(), 1u);
    RunFrames(2, Frame);
    EXPECT_NE(PrivacyNoticeManager::InfoPopup(), nullptr) << "the policy leaves it open";
    popup->ContinueButton()->Press();
    EXPECT_TRUE(PrivacyNoticeManager::InfoPopupSeen());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PrivacyNoticeManager::INFO_POPUP_SEEN_KEY), 1);
    RunFrames(2, Frame);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());

    PrivacyManager::ReopenPrivacyView();
    EXPECT_EQ(Platform::ActivityStarts::Started().size(), 2u) << "a revisit opens the privacy policy";
    EXPECT_EQ(PrivacyNoticeManager::InfoPopup(), nullptr);
}

TEST_F(NoAdsPrivacyManagerTest, ASeenNoticeIsNotShownAgain) {
    PrivacyNoticeManager::SetInfoPopupSeen(true);
    Start();
    RunFrames(3, Frame);
    EXPECT_EQ(PrivacyNoticeManager::InfoPopup(), nullptr);
    EXPECT_TRUE(Initializer::PostPrivacySystemsInitialized());
    PrivacyNoticeManager::AskConsentAsync(true);
    EXPECT_NE(PrivacyNoticeManager::InfoPopup(), nullptr) << "a forced request shows it";
}

}  // namespace
}  // namespace SdkTests
