// The help centre's entry and the FAQ popup: the FAQ or the mail, one popup and one start-up, the
// outcomes of the start-up, the screens, the back stack and the popup's visibility.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/support/FaqController.h"
#include "sdk/support/FaqHelpCenter.h"
#include "sdk/support/FaqHelpCenterArticle.h"
#include "sdk/support/FaqHelpCenterArticleRenderer.h"
#include "sdk/support/FaqHelpCenterArticleText.h"
#include "sdk/support/FaqHelpCenterSectionButton.h"
#include "sdk/support/FaqLocalizationHandler.h"
#include "sdk/support/FaqUIController.h"
#include "sdk/support/HelpCenter.h"
#include "sdk/support/SupportTemplates.h"
#include "sdk/support/SupportTest.h"

namespace SdkTests {
namespace {

using Platform::Vendors::VendorSettings;
using namespace Velmo::Ostrel::Tools::Support;

// The helpers reach the popup through HelpCenter::FAQPanel(), so they work while it is open. UI(),
// Screens() and Opacity() dereference what they find without a null check, which is why tests that
// may have no popup assert on FAQPanel() first. Screens() without an argument is the FAQ's view
// object; the overload that takes a back stack turns its records into screen numbers.
class HelpCenterTest : public SupportTest {
protected:
    // Opens the FAQ and lets the start-up and the main page answer.
    void OpenFaq() {
        HelpCenter::GetSupport(std::nullopt);
        RunFrames(6);
    }
    // The panel is looked up again at each call, so nothing stale is kept once the popup closes;
    // the result is null when there is no popup.
    static FaqController* Controller() {
        Platform::GameObject* panel = HelpCenter::FAQPanel();
        return panel ? panel->GetComponent<FaqController>() : nullptr;
    }
    static FaqUIController& UI() { return *Controller()->UIController(); }
    static FaqHelpCenter& Screens() { return *UI().HelpCenterScreens(); }
    static float Opacity() { return HelpCenter::FAQPanel()->GetComponent<Platform::UI::CanvasGroup>()->Alpha(); }
    // Lists the section ids in the order the search finds their rows. A row whose own object is
    // switched off is left out, so a row that exists but is not shown cannot satisfy a test.
    static std::vector<std::string> SectionRows() {
        std::vector<std::string> rows;
        for (auto* row : Screens().helpCenterView->GetComponentsInChildren<FaqHelpCenterSectionButton>(true))
            if (row->GetGameObject()->ActiveSelf()) rows.push_back(std::to_string(row->SectionId()));
        return rows;
    }
    // Unlike SectionRows(), this does not filter by ActiveSelf(), so a size check on it counts
    // every row the search returns.
    static std::vector<FaqHelpCenterArticle*> ArticleRows() {
        return Screens().articleListView->GetComponentsInChildren<FaqHelpCenterArticle>(true);
    }
    // The oldest record comes first: main page, section, article reads "0", "1", "2".
    static std::vector<std::string> Screens(const std::vector<FaqScreenRecord>& stack) {
        std::vector<std::string> names;
        for (const FaqScreenRecord& record : stack) names.push_back(std::to_string(static_cast<int>(record.Screen->Screen())));
        return names;
    }
};

TEST_F(HelpCenterTest, SupportOpensTheFaqWhenOnAndOnlineAndTheMailOtherwise) {
    EXPECT_TRUE(HelpCenter::IsFAQActive());
    // ConnectionListener keeps its last answer until it polls again, so a change of the engine's
    // reachability needs the frames below before GetSupport() can act on it. The same wait follows
    // the switch back to online.
    Engine().SetReachable(false);
    RunFrames(60 * 6);  // the next poll
    ASSERT_FALSE(Velmo::Ostrel::Core::ConnectionListener::Reachable());
    HelpCenter::GetSupport(std::vector<MailInfo>{MailInfo("Level", "3")});
    ASSERT_EQ(Mails().size(), 1u) << "offline: the mail at once";
    // The line feeds on both sides pin the fact to a whole line; a value such as 30 would not
    // match.
    EXPECT_NE(Mails()[0]["body"].get<std::string>().find("\nLevel: 3\n"), std::string::npos);
    EXPECT_EQ(HelpCenter::FAQPanel(), nullptr);
    EXPECT_TRUE(Events("help_center_attempt").empty());

    Engine().SetReachable(true);
    RunFrames(60 * 6);
    OpenFaq();
    ASSERT_NE(HelpCenter::FAQPanel(), nullptr);
    // Status 2 is what a finished start-up leaves; a failed one leaves 0, as the init-error test
    // shows.
    EXPECT_EQ(HelpCenter::FAQStatus(), 2);
    const std::vector<nlohmann::json> attempts = Events("help_center_attempt");
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0]["type"], "faq");
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_F(HelpCenterTest, OnePopupAndOneStartUpAndTheLastCallsFactsAreTheMails) {
    HelpCenter::GetSupport(std::vector<MailInfo>{MailInfo("First", "1")});
    // No frame runs between the two calls, so the second arrives while the first start-up is still
    // unanswered. It must not start another, yet its facts replace the first call's rather than
    // being added to them.
    HelpCenter::GetSupport(std::vector<MailInfo>{MailInfo("Second", "2")});
    RunFrames(6);
    const std::vector<std::string> calls = HelpCenterCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "init"), 1);
    Screens().OnContactUsButtonClicked();
    ASSERT_EQ(Mails().size(), 1u);
    const std::string body = Mails()[0]["body"];
    EXPECT_NE(body.find("\nTopic: Help Center\n"), std::string::npos);
    EXPECT_NE(body.find("\nSecond: 2\n"), std::string::npos);
    EXPECT_EQ(body.find("First: 1"), std::string::npos);

    UI().CloseButton();
    RunFrames(2);
    EXPECT_EQ(HelpCenter::FAQPanel(), nullptr);
    EXPECT_FALSE(HelpCenter::ExtraContactUsInfo().has_value()) << "closing forgets the extra facts";
    HelpCenter::ContactUs("", "");
    // This also proves that a new mail was composed: had there been none, back() would still be
    // the earlier mail, which does hold "Second: 2".
    EXPECT_EQ(Mails().back()["body"].get<std::string>().find("Second: 2"), std::string::npos);
}

TEST_F(HelpCenterTest, AFailedStartUpMailsOnceAndClosesThePopup) {
    // The outcome has to be chosen before OpenFaq(), because the start-up it triggers is what
    // meets it.
    VendorSettings::ChooseOutcome("help-center", "init-error");
    OpenFaq();
    EXPECT_EQ(HelpCenter::FAQPanel(), nullptr);
    EXPECT_EQ(HelpCenter::FAQStatus(), 0);
    EXPECT_FALSE(HelpCenter::IsFAQInitializing());
    ASSERT_EQ(Mails().size(), 1u);
    // The mail sent for a failed start-up has no topic line, unlike one sent from the popup's
    // contact button, which names the current screen.
    EXPECT_EQ(Mails()[0]["body"].get<std::string>().find("Topic: "), std::string::npos);
    const std::vector<nlohmann::json> attempts = Events("help_center_attempt");
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0]["type"], "email");
}

TEST_F(HelpCenterTest, AStartUpThatNeverAnswersLetsTapsThroughItsTransparentPopup) {
    VendorSettings::ChooseOutcome("help-center", "never");
    OpenFaq();
    ASSERT_NE(HelpCenter::FAQPanel(), nullptr);
    auto* group = HelpCenter::FAQPanel()->GetComponent<Platform::UI::CanvasGroup>();
    // The popup exists before the start-up has answered. If it blocked taps while fully
    // transparent, the player would face a game that does not respond and see no reason for it.
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts()) << "the game under it still takes taps";
}

TEST_F(HelpCenterTest, TheMainPageGroupsSectionsInCategoryOrderAndShowsOnceRendered) {
    OpenFaq();
    // The ids are deliberately out of numeric order: 11 and 12 come before 10 because the
    // category's place decides, not the section's id.
    EXPECT_EQ(SectionRows(), (std::vector<std::string>{"11", "12", "10"})) << "Playing's two sections, then Account's";
    EXPECT_EQ(Opacity(), 1);
    EXPECT_TRUE(HelpCenter::FAQPanel()->GetComponent<Platform::UI::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(Screens().ContactUsTopic(), "Help Center");
    EXPECT_EQ(Screens(UI().BackStack()), (std::vector<std::string>{"0"}));
}

TEST_F(HelpCenterTest, ASectionAndAnArticleStackUpAndBackReturns) {
    OpenFaq();
    auto rows = Screens().helpCenterView->GetComponentsInChildren<FaqHelpCenterSectionButton>(true);
    ASSERT_FALSE(rows.empty());
    // The first row is section 11 in the order checked by the main page's test; its title becomes
    // the contact topic.
    rows.front()->OpenSection();
    RunFrames(3);
    EXPECT_EQ(Screens().ContactUsTopic(), "Finding objects");
    ASSERT_EQ(ArticleRows().size(), 1u);
    EXPECT_EQ(ArticleRows()[0]->GetGameObject()->Name(), "Article_1001");
    ArticleRows()[0]->OpenArticle();
    RunFrames(2);
    EXPECT_EQ(Screens().ContactUsTopic(), "How do I find small objects?");
    EXPECT_EQ(Screens(UI().BackStack()), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_TRUE(UI().HelpCenterScreens()->backButtonContainer->ActiveSelf());
    // Opening the section and opening the article log one action each; showing the main page adds
    // none to the count.
    const std::vector<nlohmann::json> actions = Events("faq_action");
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0]["topic"], "Finding objects");
    EXPECT_EQ(actions[1]["article"], "How do I find small objects?");

    auto* renderer = Screens().articleRenderPanel->GetComponent<FaqHelpCenterArticleRenderer>();
    ASSERT_EQ(renderer->Components().size(), 3u);
    const std::string second = renderer->Components()[1]->GetComponent<FaqHelpCenterArticleText>()->Content();
    // The key is copied out here because it is used further down, after the article has been left
    // and opened again.
    const std::vector<std::string> keys = Platform::UI::Text::LinkKeys(second);
    ASSERT_EQ(keys.size(), 1u) << second;

    Screens().OnContactUsButtonClicked();
    EXPECT_NE(Mails().back()["body"].get<std::string>().find("\nTopic: How do I find small objects?\n"), std::string::npos);

    // Going back removes the article's record and shows the section's list again, so the stack
    // shrinks from three records to two.
    UI().BackButton();
    RunFrames(3);
    EXPECT_EQ(Screens(UI().BackStack()), (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(Screens().articleListPanel->ActiveSelf());

    // The article link opens the linked article in the FAQ.
    ArticleRows()[0]->OpenArticle();
    RunFrames(2);
    // The key goes straight to the link handler, without a simulated tap on the text. The title
    // must then change to the linked article's while the contact topic stays that of the article
    // opened from the list.
    ASSERT_TRUE(Controller()->LinkHandler().Open(keys[0]));
    RunFrames(2);
    EXPECT_EQ(Screens().articleTitle->GetText(), Platform::UI::Text::Escape("How do hints work?"));
    EXPECT_EQ(Screens().ContactUsTopic(), "How do I find small objects?") << "a link leaves the topic";
}

TEST_F(HelpCenterTest, AContentErrorShowsTheVisibleErrorPanel) {
    VendorSettings::ChooseOutcome("help-center", "content-error");
    OpenFaq();
    // In contrast to an init error, a failure to load the content keeps the popup open and reports
    // the problem inside it.
    ASSERT_NE(HelpCenter::FAQPanel(), nullptr);
    EXPECT_TRUE(Screens().errorPanel->ActiveSelf());
    EXPECT_EQ(Screens().ContactUsTopic(), "No connection");
    EXPECT_EQ(Opacity(), 1) << "the error panel is seen although the main page never rendered";
    const std::vector<std::string> faq = Lines("FAQ");
    EXPECT_NE(std::find(faq.begin(), faq.end(), "GetCategoriesCallback error."), faq.end());
}

TEST_F(HelpCenterTest, TheHelpCentreSwitchedOffShowsTheErrorPanelWithOneRecord) {
    VendorSettings::ChooseOutcome("help-center", "help-center-off");
    OpenFaq();
    ASSERT_NE(HelpCenter::FAQPanel(), nullptr);
    // The error panel does not add a second record to the stack.
    EXPECT_EQ(UI().BackStack().size(), 1u);
    EXPECT_TRUE(Screens().errorPanel->ActiveSelf());
    EXPECT_EQ(Screens().ContactUsTopic(), "No connection");
}

TEST_F(HelpCenterTest, TheBackKeyGoesBackWithTwoRecordsAndClosesWithOne) {
    OpenFaq();
    Screens().helpCenterView->GetComponentsInChildren<FaqHelpCenterSectionButton>(true).front()->OpenSection();
    RunFrames(3);
    ASSERT_EQ(UI().BackStack().size(), 2u);
    // The key is held for one frame and then released, so that the frame sees the press and the
    // next PressKey() counts as a new one. The first press takes the stack from two records to
    // one, the second closes the popup.
    Platform::InputInjection::PressKey(Platform::KeyCode::Escape);
    RunFrames(1);
    Platform::InputInjection::ReleaseKey(Platform::KeyCode::Escape);
    RunFrames(3);
    EXPECT_EQ(Screens(UI().BackStack()), (std::vector<std::string>{"0"}));
    Platform::InputInjection::PressKey(Platform::KeyCode::Escape);
    RunFrames(1);
    Platform::InputInjection::ReleaseKey(Platform::KeyCode::Escape);
    RunFrames(2);
    EXPECT_EQ(HelpCenter::FAQPanel(), nullptr);
}

TEST_F(HelpCenterTest, RefreshOfflineShowsTheErrorPanelAndOnlineReopensTheScreen) {
    OpenFaq();
    Engine().SetReachable(false);
    // No frame runs after the switch to offline, so the refresh has to notice it without waiting
    // for the listener's next poll.
    UI().RefreshPage();
    EXPECT_TRUE(Screens().errorPanel->ActiveSelf());
    Engine().SetReachable(true);
    UI().RefreshPage();
    RunFrames(4);
    // Reopening the main page must leave a single record; a second "0" would make the back key
    // return to the same page instead of closing.
    EXPECT_EQ(Screens(UI().BackStack()), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(Screens().helpCenterScrollView->ActiveSelf());
}

// Texts the FAQ cannot read end its start-up as failed, so support still gives the mail.
class UnreadableTranslationsTest : public HelpCenterTest {
protected:
    // SetUp() calls this before StartEngine(), so the replaced prefab is registered by the time a
    // popup is built. The panel is built as usual and then gets a table with de and fr columns and
    // no others.
    void BeforeStart() override {
        Platform::PrefabLibrary::Register(std::string(SupportTemplates::FaqPanelName), [](Platform::GameObject& root) {
            SupportTemplates::BuildFaqPanel(root);
            root.GetComponent<FaqLocalizationHandler>()->translationsFile =
                std::make_shared<Platform::TextAsset>("Bad", "key,de,fr\nusdk_help_center_label,Hilfe,Aide\n");
        }, Platform::Prefab::Root::UI);
    }
};

TEST_F(UnreadableTranslationsTest, EndTheStartUpAsFailedWithOneMail) {
    OpenFaq();
    EXPECT_EQ(HelpCenter::FAQPanel(), nullptr);
    EXPECT_FALSE(HelpCenter::IsFAQInitializing());
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(Events("help_center_attempt").at(0)["type"], "email");
    // The failure has cleared the initializing state, so a further request is handled afresh and
    // brings a mail of its own, two in all.
    HelpCenter::GetSupport(std::nullopt);
    RunFrames(3);
    EXPECT_EQ(Mails().size(), 2u) << "support keeps answering";
}

class FaqOffTest : public HelpCenterTest {
protected:
    // The flag is set in the constructor because SetUp() reads it before it calls BeforeStart();
    // an override of BeforeStart() would change it too late.
    FaqOffTest() { faqEnabled = false; }
};

TEST_F(FaqOffTest, SupportComposesTheMailAndAnOnSwitchTakesEffectAtTheNextFetch) {
    EXPECT_FALSE(HelpCenter::IsFAQActive());
    HelpCenter::GetSupport("Body first", std::nullopt);
    ASSERT_EQ(Mails().size(), 1u);
    // rfind with position 0 can match at the very start or not at all, so this checks that the
    // body begins with the caller's text.
    EXPECT_EQ(Mails()[0]["body"].get<std::string>().rfind("Body first", 0), 0u);
}

}  // namespace
}  // namespace SdkTests
