// The admin panel: its shell (tabs, the admin button, the console button, the toggle colours),
// the home tab's texts and actions and the monetization tab's controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/vendors/debugconsole/DebugConsoleTabs.h"
#include "platform/vendors/debugconsole/DebugConsoleVendor.h"
#include "sdk/admin/AdminPanelButton.h"
#include "sdk/admin/AdminTest.h"
#include "sdk/admin/HomeAdminPanel.h"
#include "sdk/admin/MonetizationAdminPanel.h"
#include "sdk/admin/RootAdminPanel.h"
#include "sdk/admin/ToggleButton.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/BaseMailSender.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/privacy/ConsentStatus.h"
#include "sdk/privacy/GdprManager.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Admin::AdminPanelButton;
using Velmo::Ostrel::Admin::HomeAdminPanel;
using Velmo::Ostrel::Admin::MonetizationAdminPanel;
using Velmo::Ostrel::Admin::RemoteConfigPanel;
using Velmo::Ostrel::Admin::RootAdminPanel;
using Velmo::Ostrel::Admin::ToggleButton;
using Velmo::Ostrel::Core::Internal::UIElements;

// Admin mode on and the panel shown, on a device where no consent form covers the screen.
class AdminPanelTest : public AdminTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AdminTest::MakeOptions();
        options.device.region = "US";
        return options;
    }
    void SetUp() override {
        AdminTest::SetUp();
        // The key has one digit, so a single tap completes it. Digit 3 is the top right cell, its
        // centre at 2.5 / 3 of the width and of the height. AdminTest::SetUp has to come before,
        // since it lets the first fetch finish and a fetch restarts the gesture.
        UseKey("3");
        TapDigits("3");
        ASSERT_TRUE(SuperUser::IsActive());
        // UseKey stored the key in this static map. It is emptied only now that admin mode is on,
        // so that a test which looks at overrides finds just its own.
        RemoteConfigPanel::ModifiedParametersDict.clear();
        UIElements::AdminPanel().SetActive(true);
        root = UIElements::AdminPanel().GetComponent<RootAdminPanel>();
        // The argument true also finds components on inactive objects.
        home = UIElements::AdminPanel().GetComponentInChildren<HomeAdminPanel>(true);
    }
    // The colour of the graphic the button tints, which is how a tab button shows whether its tab
    // is open. The reference has to be set, as nothing here checks for null.
    static Platform::Color Face(const Platform::Ref<Platform::UI::Button>& button) {
        return button.GetOrNull()->TargetGraphic()->GetColor();
    }
    // This toggles the ads tab rather than opening it, so a test calls it once from the home tab
    // and keeps the reference.
    MonetizationAdminPanel& Ads() {
        root->OnButtonClickToggleAdsPanel();
        return *UIElements::AdminPanel().GetComponentInChildren<MonetizationAdminPanel>(true);
    }
    static std::string TextOf(const Platform::Ref<Platform::UI::Text>& text) { return text.GetOrNull()->GetText(); }

    RootAdminPanel* root = nullptr;
    HomeAdminPanel* home = nullptr;
};

TEST_F(AdminPanelTest, ATabButtonOpensItsTabAloneAndAgainReturnsHome) {
    EXPECT_TRUE(root->_mainPanel.GetOrNull()->ActiveSelf());
    EXPECT_EQ(root->_gmButton.GetOrNull(), nullptr) << "no custom admin panel: no game tab";
    root->_rcButton.GetOrNull()->Press();
    EXPECT_TRUE(root->_rcPanel.GetOrNull()->ActiveSelf());
    EXPECT_FALSE(root->_mainPanel.GetOrNull()->ActiveSelf());
    EXPECT_EQ(Face(root->_rcButton), RootAdminPanel::_ActiveColor);
    root->_adsButton.GetOrNull()->Press();
    EXPECT_FALSE(root->_rcPanel.GetOrNull()->ActiveSelf()) << "opening a tab closes the other";
    EXPECT_EQ(Face(root->_rcButton), RootAdminPanel::_InactiveColor);
    EXPECT_EQ(Face(root->_adsButton), RootAdminPanel::_ActiveColor);
    // The second press of the same button closes its tab, and the home panel comes back without a
    // button of its own.
    root->_adsButton.GetOrNull()->Press();
    EXPECT_FALSE(root->_adsPanel.GetOrNull()->ActiveSelf());
    EXPECT_TRUE(root->_mainPanel.GetOrNull()->ActiveSelf());
    EXPECT_EQ(Face(root->_adsButton), RootAdminPanel::_InactiveColor);

    // The panel is still showing here, on its home tab, so the check below sees the load itself
    // hide it.
    Engine().Scenes().LoadScene("Next");
    RunFrames(2);
    EXPECT_FALSE(UIElements::AdminPanel().ActiveSelf()) << "a scene load closes the panel";
}

TEST_F(AdminPanelTest, TheAdminButtonTogglesOnATapAndTurnsIntoTheTopStripOnALongPress) {
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    auto* button = UIElements::AdminPanelButton().GetComponent<AdminPanelButton>();
    auto* rect = dynamic_cast<Platform::RectTransform*>(button->GetGameObject()->GetTransform());
    // Hidden first, so that the tap has something to open; SetUp left the panel showing.
    UIElements::AdminPanel().SetActive(false);
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the button's centre.
    const Platform::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Tap(middle);
    EXPECT_TRUE(UIElements::AdminPanel().ActiveSelf()) << "a short press opens the panel";
    EXPECT_EQ(PlayerPrefs::GetString(AdminPanelButton::POSITION_KEY, ""), "0,0");
    // A drag that ends where it starts is a press held in place, here for 1.5 seconds. The panel
    // was opened by the tap before, so it would be hidden now if the release counted as another
    // tap.
    Platform::InputInjection::ScheduleDrag(middle, middle, 1.5);
    RunFrames(120);
    EXPECT_TRUE(button->IsInvisible());
    EXPECT_TRUE(UIElements::AdminPanel().ActiveSelf()) << "a long press toggles nothing";
    EXPECT_EQ(rect->SizeDelta(), (Platform::Vector2{0, 40}));

    const struct {
        const char* stored;
        bool reads;
    } positions[] = {{"12.5,-3", true}, {"12,5", true}, {"1;2", false}, {"1,2,3", false}, {"x,1", false}};
    // A stored position is exactly two numbers with a comma between them; fractions and a minus
    // sign are fine. Another separator, a third number or a part that is no number gives no
    // position at all instead of a partly read one.
    for (const auto& p : positions) {
        PlayerPrefs::SetString(AdminPanelButton::POSITION_KEY, p.stored);
        EXPECT_EQ(AdminPanelButton::LoadPosition().has_value(), p.reads) << p.stored;
    }
}

TEST_F(AdminPanelTest, AToggleButtonShowsPendingThenTheOppositeOfItsStateBeforeThePress) {
    auto* object = Platform::GameObject::CreateUI("Toggle");
    auto* image = object->AddComponent<Platform::UI::Image>();
    auto* toggle = object->AddComponent<ToggleButton>();
    // Gives the new components a frame before the first press.
    RunFrames(1);
    using S = ToggleButton::ButtonState;
    // A press takes two steps: this call shows the pending state, and ChangeState settles it. The
    // settled state here is Disabled, so a new toggle counts as enabled before its first press.
    toggle->ChangeStateOfButtonUI();
    EXPECT_EQ(toggle->CurrentState(), S::Pending);
    EXPECT_EQ(image->GetColor(), ToggleButton::_PendingColor);
    toggle->ChangeState();
    EXPECT_EQ(toggle->CurrentState(), S::Disabled);
    EXPECT_EQ(image->GetColor(), ToggleButton::_DisabledColor);
    // From Disabled the first call goes to Pending and the second returns to Disabled, without
    // ChangeState being involved.
    toggle->ChangeStateOfButtonUI();
    toggle->ChangeStateOfButtonUI();
    EXPECT_EQ(toggle->CurrentState(), S::Disabled) << "a second press while pending goes back";
}

TEST_F(AdminPanelTest, TheConsoleButtonOpensTheConsoleAndItsFirstTabChangeSortsItsCanvases) {
    root->_consoleButton.GetOrNull()->Press();
    Platform::GameObject* console = Platform::Vendors::DebugConsoleVendor::Instance().Panel();
    ASSERT_NE(console, nullptr);
    auto* tabs = console->GetComponentInChildren<Platform::Vendors::DebugConsoleTabs>();
    tabs->SetActiveTab(1);
    // The tabs' canvas is placed one above the console's own, so that the tabs are drawn over it.
    EXPECT_EQ(console->GetComponent<Platform::UI::Canvas>()->SortingOrder(), 1001);
    EXPECT_EQ(tabs->GetGameObject()->GetComponent<Platform::UI::Canvas>()->SortingOrder(), 1002);
    // 5 is a marker: if the next tab change sorted again, it would be overwritten with 1001.
    console->GetComponent<Platform::UI::Canvas>()->SetSortingOrder(5);
    tabs->SetActiveTab(0);
    EXPECT_EQ(console->GetComponent<Platform::UI::Canvas>()->SortingOrder(), 5) << "only the first change sorts";
    std::vector<std::string> calls;
    for (const auto& record : Testing::OrderedVendorCalls("debug-console")) calls.push_back(record.value("call", ""));
    // The button's press accounts for "start" and "open", in that order, and the two SetActiveTab
    // calls for a "tab" each. The next line relies on this order, as it takes record 1 to be
    // "open".
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "open", "tab", "tab"}));
    EXPECT_TRUE(Testing::OrderedVendorCalls("debug-console")[1]["entryCode"].get<bool>());
}

TEST_F(AdminPanelTest, TheHomeTabShowsTheGroupTheIdsAndTheConnection) {
    // The text is 100 minus the stored group, so group 30 is shown as 70.
    EXPECT_EQ(TextOf(home->_userGroupText), std::to_string(100 - Velmo::Ostrel::Core::UserData::GetGroup()));
    EXPECT_EQ(TextOf(home->_fbIdText), "not logged in");
    EXPECT_EQ(TextOf(home->_networkStatusText), "OK");
    const struct {
        const char* stored;
        const char* shown;
    } ids[] = {{"ab-cd-1f", "AB-CD-1F"}, {"", "not available"}};
    for (const auto& id : ids) {
        PlayerPrefs::SetString("OST.LastIDFA", id.stored);
        // The texts are not bound to the prefs; this call reads the id again after each change. A
        // stored id is shown in upper case, and an empty one gives the fixed text.
        home->SetAdminInfo();
        EXPECT_EQ(TextOf(home->_idfaText), id.shown);
    }
    EXPECT_EQ(TextOf(home->_consentStatusText),
              Velmo::Ostrel::Privacy::ToString(Velmo::Ostrel::Privacy::GdprManager::GetStatus()));
}

TEST_F(AdminPanelTest, ClearingThePrefsKeepsTheSdksOwnUnderBothNamesOfTheAdTotals) {
    // Impression counts may be stored under the ad type's name or under a number, and both kinds
    // of key have to survive the clearing.
    PlayerPrefs::SetInt("OST.ImpressionCount.Inter", 7);
    PlayerPrefs::SetInt("OST.ImpressionCount.1", 3);
    PlayerPrefs::SetFloat("OST.AdRevenue.Rewarded", 0.25f);
    // The list names two subscriptions, each with an id under a key of its own. The check below
    // looks at the second, so keeping only the list's first entry would not be enough.
    PlayerPrefs::SetString("OST.Subscriptions", "gold,silver");
    PlayerPrefs::SetString("OST.Subscription.Id.gold", "g");
    PlayerPrefs::SetString("OST.Subscription.Id.silver", "s");
    PlayerPrefs::SetInt("level_index", 12);
    // Removed beforehand so that it is surely absent. Clearing that saved each kept key and wrote
    // it back with a default would create it, which the HasKey check below catches.
    PlayerPrefs::DeleteKey("OST.TCF.ShowCount");
    HomeAdminPanel::ClearPrefsExclOstrel();
    EXPECT_EQ(PlayerPrefs::GetInt("OST.ImpressionCount.Inter", 0), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("OST.ImpressionCount.1", 0), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("OST.AdRevenue.Rewarded", 0), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("OST.Subscription.Id.silver", ""), "s");
    EXPECT_FALSE(PlayerPrefs::HasKey("level_index")) << "the game's own go";
    EXPECT_FALSE(PlayerPrefs::HasKey("OST.TCF.ShowCount")) << "an absent key stays absent";
    EXPECT_FALSE(PersistentData::Has(SuperUser::CODE_KEY, SuperUser::PD_DOMAIN)) << "the SDK store is cleared";
}

TEST_F(AdminPanelTest, TheHomeActionsMailTheIdLogTheStatusAndTheBaitSwitchesAdminOff) {
    PlayerPrefs::SetString("OST.LastIDFA", "id-1");
    home->_idfaButton.GetOrNull()->Press();
    const std::vector<Platform::Intent> started = Platform::ActivityStarts::Started();
    // The mail is the last activity started, and back() must not be called on an empty list. The
    // reference taken from it stays valid because the list is a local copy.
    ASSERT_FALSE(started.empty());
    const std::string& mail = started.back().data;
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
    using Velmo::Ostrel::Tools::Internal::BaseMailSender;
    // The body opens with thirty line breaks before the generated text. The expected pieces go
    // through the same EscapeURL as the mail, since the whole text travels inside the mailto
    // address.
    EXPECT_NE(mail.find("&body=" + BaseMailSender::EscapeURL(std::string(30, '\n') + "Text below is generated automatically.")),
              std::string::npos);
    EXPECT_NE(mail.find(BaseMailSender::EscapeURL("\nIDFA: id-1\n")), std::string::npos);
    EXPECT_NE(mail.find(BaseMailSender::EscapeURL("\nTopic: Copy the IDFA from here\n")), std::string::npos);

    // Set before the press, because the report is read back from the console lines. Lines keeps
    // just the first line of a message, so the heading looked for must open its message.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    home->_logStatusButton.GetOrNull()->Press();
    const std::vector<std::string> headings = Lines("DATA");
    EXPECT_NE(std::find(headings.begin(), headings.end(), "ASSET BUNDLE MANAGER"), headings.end());
    EXPECT_NE(Platform::Vendors::DebugConsoleVendor::Instance().Panel(), nullptr);

    home->_clickBaitButton.GetOrNull()->Press();
    // The event and the closed panel are checked a few frames after the press, not in the same
    // instant.
    RunFrames(5);
    EXPECT_EQ(Count("admin_bait_clicked"), 1);
    EXPECT_FALSE(SuperUser::IsActive());
    EXPECT_FALSE(UIElements::AdminPanel().ActiveSelf());
}

// The label gets shorter as the count grows. "ironsource" keeps five letters at 4 and only three
// at 5, and the suffix changes from DEBUG to DBG by a count of 4. It needs no engine, as the
// function is static and works on its arguments alone.
TEST(MonetizationLabelsTest, ATestSuiteLabelIsTheCutUpperCaseNameAndItsSuffix) {
    const struct {
        const char* name;
        std::size_t count;
        const char* label;
    } cases[] = {{"max", 2, "MAX DEBUG"}, {"admob", 2, "ADMOB DEBUG"}, {"ironsource", 4, "IRONS DBG"},
                 {"ironsource", 5, "IRO DBG"}, {"admob", 3, "ADMOB DEBUG"}};
    for (const auto& c : cases) EXPECT_EQ(MonetizationAdminPanel::TestSuiteLabel(c.name, c.count), c.label) << c.count;
}

TEST_F(AdminPanelTest, TheAdsTabCyclesTheForcedStatusAndForcesAMediationByOverride) {
    MonetizationAdminPanel& ads = Ads();
    // Asserted, since the next line reads index 1.
    ASSERT_EQ(ads._testSuiteButtons.size(), 2u);
    EXPECT_EQ(ads._testSuiteButtons[1].GetOrNull()->GetGameObject()->GetComponentInChildren<Platform::UI::Text>()->GetText(),
              "ADMOB DEBUG");
    // The label before any press is the first entry. Three presses then go through ON and OFF and
    // back to "-", which shows that the cycle has three states.
    std::vector<std::string> labels{TextOf(ads._adsStatusButtonText)};
    for (int i = 0; i < 3; ++i) {
        ads._adStatusButton.GetOrNull()->Press();
        labels.push_back(TextOf(ads._adsStatusButtonText));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"-", "ON", "OFF", "-"}));

    // A reference to the live map, so the checks below see what each press has just changed.
    const auto& overrides = RemoteConfigPanel::ModifiedParametersDict;
    ads._activateMaxButton.GetOrNull()->Press();
    EXPECT_EQ(overrides.at("OST_mediation_rules"), MonetizationAdminPanel::SingleMediationRCParam("max"));
    EXPECT_TRUE(ads._activateMaxButtonOverlay.GetOrNull()->ActiveSelf());
    // Both buttons write the same key, so forcing one mediation replaces the other, and only the
    // overlay of the last one pressed may show.
    ads._activateAdmobButton.GetOrNull()->Press();
    EXPECT_EQ(overrides.at("OST_mediation_rules"), MonetizationAdminPanel::SingleMediationRCParam("admob"));
    EXPECT_FALSE(ads._activateMaxButtonOverlay.GetOrNull()->ActiveSelf());
    EXPECT_TRUE(ads._activateAdmobButtonOverlay.GetOrNull()->ActiveSelf());
    ads._activateAdmobButton.GetOrNull()->Press();
    EXPECT_EQ(overrides.count("OST_mediation_rules"), 0u) << "a second press removes the override";
    EXPECT_FALSE(ads._activateAdmobButtonOverlay.GetOrNull()->ActiveSelf());

    ads._activateBothButton.GetOrNull()->Press();
    // Replaces the value that the button wrote with one typed by hand, so that CheckButtonStatus
    // meets a rule set no button has just stored.
    RemoteConfigPanel::AddUpdatedParameter("OST_mediation_rules", "{}");
    ads.CheckButtonStatus();
    EXPECT_TRUE(ads._activateBothButtonOverlay.GetOrNull()->ActiveSelf()) << "a value edited by hand leaves the overlays";
}

TEST_F(AdminPanelTest, TestRevenueShowsDollarsAndTheStatsShowPlainNumbers) {
    MonetizationAdminPanel& ads = Ads();
    // Ad revenue may already be above zero from start-up, so the press is judged by the
    // difference. The exact text is compared only when the total began at 0.
    const float before = Velmo::Ostrel::GameData::RevenueTracker::GetTotalAdRevenue();
    ads._addAdRevenueButton.GetOrNull()->Press();
    EXPECT_FLOAT_EQ(Velmo::Ostrel::GameData::RevenueTracker::GetTotalAdRevenue() - before, 0.1f);
    if (before == 0) EXPECT_EQ(TextOf(ads._adRevenueTotalText), "$0.10");
    ads._addIAPRevenueButton.GetOrNull()->Press();
    EXPECT_EQ(TextOf(ads._iapRevenueTotalText), "$2.00");
    // UpdateStats writes the same label again without the dollar sign and decimals, so the "$2.00"
    // has to be read before this call.
    ads.UpdateStats();
    EXPECT_EQ(TextOf(ads._iapRevenueTotalText), "2");
    // Read before the press, as the expected text is one more than this value.
    const int progress = Velmo::Ostrel::Core::UserData::GetProgress();
    ads._addProgressButton.GetOrNull()->Press();
    EXPECT_EQ(TextOf(ads._currentProgressText), std::to_string(progress + 1));
    ads._screenShotSwitch.GetOrNull()->Press();
    EXPECT_EQ(TextOf(ads._screenShotText), "ON");
    EXPECT_TRUE(SuperUser::GetScreenshotActive());
}

}  // namespace
}  // namespace SdkTests
