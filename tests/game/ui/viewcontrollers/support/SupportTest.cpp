// The support popup over the started game: its checks, a report that reaches the peers, one that
// does not, and the form kept across openings.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "game/ui/viewcontrollers/support/SupportViewController.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/ui/GraphicRaycaster.h"
#include "support/PeerServer.h"

namespace GameTests {
namespace {

using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::Settings::SettingsViewController;
using ZuvodoRazidav::UI::ViewControllers::Support::SupportState;
using ZuvodoRazidav::UI::ViewControllers::Support::SupportViewController;

// The server is a member of the fixture, so each test gets one of its own with no uploads left
// from the test before. It is destroyed with the fixture, after TearDown.
class SupportTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        // From here on the game's requests go to the fixture's own server, where the tests can
        // count and read what arrived.
        Platform::PeerEndpoints::SetBaseUrl(peers.BaseUrl());
    }
    // Settings goes up first because a successful send closes both popups, and a test checks both.
    // The visibility check does not stop a test, so callers assert the pointer before using it.
    SupportViewController* Open() {
        UIAdmin::Show<SettingsViewController>();
        RunFrames(30);
        SupportViewController* popup = UIAdmin::Show<SupportViewController>();
        RunFrames(60);
        EXPECT_TRUE(UIAdmin::IsVisible<SupportViewController>());
        return popup;
    }
    // Whether the popup takes touches: its raycaster is on.
    static bool TakesTouches(SupportViewController& popup) {
        // The component is dereferenced unchecked, so the popup needs a raycaster on itself or
        // below it.
        return popup.GetGameObject()->GetComponentInChildren<Platform::UI::GraphicRaycaster>()->Enabled();
    }
    static std::string ToastText(SupportViewController& popup) { return popup.ToastAnimation_->MessageText_->GetText(); }
    // Frames (with wall time for the peers to answer) until the toast shows the text.
    void UntilToast(SupportViewController& popup, std::string_view key) {
        const std::string text = LocalizationAdmin::Get(key);
        RunFramesUntil([&] { return ToastText(popup) == text; }, 3000);
        // The wait is bounded and may end without a match, so the text is compared once more to
        // fail with both values shown.
        EXPECT_EQ(ToastText(popup), text);
    }

    Spyglade::Tools::PeerServer peers;
};

TEST_F(SupportTest, AnEmptyFieldOrAnAddressThatIsNoneIsToldAndNothingIsSent) {
    // Each row breaks one rule. Three spaces count as an empty message, and the last row fills
    // both fields so that the address check is what refuses it.
    const struct {
        const char* contact;
        const char* message;
        const char* toast;
    } cases[] = {
        {"", "The level is too dark", "please_fill_all_fields"},
        {"jo@example.com", "   ", "please_fill_all_fields"},
        {"abc", "The level is too dark", "enter_valid_email"},
    };
    SupportViewController* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        popup->Contact_->SetText(c.contact);
        popup->Message_->SetText(c.message);
        popup->SendButton_->Press();
        // Two frames are enough because the refusal comes from the form's own checks, with no
        // answer from the peers to wait for.
        RunFrames(2);
        EXPECT_EQ(ToastText(*popup), LocalizationAdmin::Get(c.toast));
        RunFrames(150);  // faded out
        EXPECT_FALSE(popup->ToastAnimation_->IsVisible());
    }
    EXPECT_TRUE(peers.Reports().Uploads().empty());
    EXPECT_TRUE(UIAdmin::IsVisible<SupportViewController>());
}

TEST_F(SupportTest, ASentMessageReachesThePeersKeepsTheContactAndClosesBothPopups) {
    SupportViewController* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Contact_->SetText("jo@example.com");
    // The quotes and the line break both need escaping in JSON. The raw string searched for
    // further down holds the escaped forms, so the break appears there as a backslash and an n.
    popup->Message_->SetText("The \"lamp\" is hidden\nbehind the door");
    popup->SendButton_->Press();
    UntilToast(*popup, "message_sent_successfully");
    EXPECT_EQ(Data().SupportState.Value().Contact, "jo@example.com");
    EXPECT_EQ(Data().SupportState.Value().Message, "");
    EXPECT_EQ(popup->Message_->Text(), "");

    // Asserted rather than expected, since the lines below index the first element.
    ASSERT_EQ(peers.Reports().Uploads().size(), 1u);
    // rfind with position 0 can match just at the very start, which makes this a prefix test.
    EXPECT_EQ(peers.Reports().Uploads()[0].first.rfind("USER_MESSAGE__", 0), 0u);
    EXPECT_NE(peers.Reports().Uploads()[0].first.find("__joexample_com.zip"), std::string::npos);
    ASSERT_EQ(peers.Reports().Reports().size(), 1u);
    const std::string report = peers.Reports().Reports()[0];
    EXPECT_NE(report.find(R"("type": "user_report")"), std::string::npos) << report;
    EXPECT_NE(report.find(R"(The \"lamp\" is hidden\nbehind the door)"), std::string::npos) << report;

    // Closing may come some frames after the toast, so it is waited for within a bound.
    RunFramesUntil([] { return !UIAdmin::IsVisible<SettingsViewController>(); }, 600);
    EXPECT_FALSE(UIAdmin::IsVisible<SupportViewController>());
    EXPECT_FALSE(UIAdmin::IsVisible<SettingsViewController>());

    UIAdmin::Clear();
    // The pointer is taken anew after Clear instead of reusing the old one. The fields must now
    // match the stored form checked above: contact kept, message empty.
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Contact_->Text(), "jo@example.com");
    EXPECT_EQ(popup->Message_->Text(), "");
}

TEST_F(SupportTest, AFailedSendKeepsTheMessageAndGivesThePopupBack) {
    // Stored before the popup opens, because opening is when the fields are filled from the stored
    // form.
    Data().SupportState.SetValue(SupportState{"jo@example.com", "Lost coins"});
    // The base address still points at the stopped server, so the send has nobody to answer it.
    peers.Http().Stop();
    SupportViewController* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Message_->Text(), "Lost coins") << "the stored form";
    popup->SendButton_->Press();
    RunFrames(1);
    // With the raycaster off no touch reaches the popup, so a second send cannot be started by
    // touch while the first is under way.
    EXPECT_FALSE(TakesTouches(*popup)) << "while sending";
    UntilToast(*popup, "message_send_failed");
    EXPECT_TRUE(TakesTouches(*popup));
    EXPECT_EQ(Data().SupportState.Value().Message, "Lost coins");
    EXPECT_EQ(popup->Message_->Text(), "Lost coins");
    // After a success the popups close by themselves; these frames show that a failure leads to no
    // such late closing.
    RunFrames(200);
    EXPECT_TRUE(UIAdmin::IsVisible<SupportViewController>());
}

}  // namespace
}  // namespace GameTests
