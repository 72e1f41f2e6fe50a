// California consent: whom it asks, the stored answer, the popup's life and its buttons.

#include <gtest/gtest.h>

#include "platform/android/ActivityStarts.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/Log.h"
#include "sdk/privacy/BasePrivacyCaller.h"
#include "sdk/privacy/DefaultGdprPopup.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/PrivacyTest.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/OstrelData.h"

namespace SdkTests {
namespace {

using Platform::UI::Button;
using Velmo::Ostrel::Privacy::BasePrivacyCaller;
using Velmo::Ostrel::Privacy::ConsentStatus;
using Velmo::Ostrel::Privacy::DefaultGdprPopup;
using Velmo::Ostrel::Privacy::GdprManager;

// A started SDK on a device outside the TCF countries, so nothing else asks.
class GdprManagerTest : public PrivacyTest {
protected:
    // Chosen in the constructor, since SetUp already starts the engine with it.
    GdprManagerTest() { region = "US"; }
    void SetUp() override {
        PrivacyTest::SetUp();
        StartEngine();
        RunFrames(2, Frame);
    }

    // GdprManager's location answer: at once for a fresh one.
    void LocateIn(const char* country, const char* region) {
        // The two true flags make the location count as answered, so Init can use it without a
        // request. It must be set before Init, which reads it. The region parameter hides the
        // fixture's member of that name.
        SetLocation(SimulatedLocation{country, region, true, true});
        GdprManager::Init();
    }
    // Opens the popup and waits the one frame its component needs to start; the buttons and pages
    // are ready only after that. The reference lasts until the popup is destroyed, a frame or so
    // after an answer.
    DefaultGdprPopup& OpenDefaultPopup() {
        GdprManager::OpenPopup();
        RunFrames(1, Frame);  // the component starts
        return *GdprManager::PrivacyPanel()->GetComponent<DefaultGdprPopup>();
    }
    // Calls the button directly without any hit test, so a button covered by another still reacts.
    // Whether a player can reach it is checked by the tap test further down.
    static void Press(const DefaultGdprPopup::ButtonRef& button) { button.GetOrNull()->Press(); }
    // Looks at the object's own switch, not at whether its parents are active.
    static bool Shown(const DefaultGdprPopup::ObjectRef& object) { return object.GetOrNull()->ActiveSelf(); }
};

// A place and a stored status, with whether consent must be asked for. The name becomes part of
// the gtest name, so it must be unique and hold letters, digits or underscores only.
struct RequestCase {
    const char* name;
    const char* country;
    const char* region;
    ConsentStatus stored;
    bool asked;
};
// Asking takes all three: country "US", region exactly "CA", and a status of Unknown or Denied.
// The rows that are not asked each break one of these.
const RequestCase requestCases[] = {
    {"CaliforniaUnknown", "US", "CA", ConsentStatus::Unknown, true},
    {"CaliforniaDeniedIsAskedAgain", "US", "CA", ConsentStatus::Denied, true},
    {"CaliforniaConsented", "US", "CA", ConsentStatus::Consented, false},
    {"CaliforniaHandledByTcf", "US", "CA", ConsentStatus::TCFHandled, false},
    {"AnotherState", "US", "NY", ConsentStatus::Unknown, false},
    {"TheRegionIsExact", "US", "ca", ConsentStatus::Unknown, false},
    {"AnotherCountry", "CA", "CA", ConsentStatus::Unknown, false},
};

// The parameter is an index into requestCases, and the range below ends at the table's size, so a
// new row becomes a test without further changes.
class ConsentRequestTest : public GdprManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConsentRequestTest, AsksOnlyInCaliforniaWithoutAConsent) {
    const RequestCase& c = requestCases[GetParam()];
    // Stored before the location is known, as an answer from an earlier run would be.
    GdprManager::SetStatus(c.stored);
    LocateIn(c.country, c.region);
    EXPECT_EQ(GdprManager::ConsentShouldBeRequested(), c.asked);
}

INSTANTIATE_TEST_SUITE_P(Locations, ConsentRequestTest, ::testing::Range(0, static_cast<int>(std::size(requestCases))),
                         [](const ::testing::TestParamInfo<int>& info) { return requestCases[info.param].name; });

TEST_F(GdprManagerTest, NoLocationAnswerYetAsksNothing) {
    // A missing location counts as "not California": the SDK does not ask on a guess.
    EXPECT_FALSE(GdprManager::ConsentShouldBeRequested());
    EXPECT_FALSE(GdprManager::LoaderHoldRequired()) << "no request runs";
}

TEST_F(GdprManagerTest, TheHoldLastsWhileTheLocationThatDecidesIsRequested) {
    // The first two flags are false, so a request is needed, and the last one keeps its answer
    // back until ReleaseLocation.
    SetLocation(SimulatedLocation{"US", "CA", false, false, true, true});
    GdprManager::Init();
    EXPECT_TRUE(GdprManager::LoaderHoldRequired()) << "not confident";
    // The hold outlasting these frames shows that it ends with the answer, not after some fixed
    // number of frames.
    RunFrames(11, Frame);
    EXPECT_TRUE(GdprManager::LoaderHoldRequired()) << "the answer is held";
    ReleaseLocation();
    EXPECT_TRUE(RunUntil([] { return !GdprManager::LoaderHoldRequired(); })) << "answered";
    EXPECT_EQ(GdprManager::LocationData().Region, "CA");
}

TEST_F(GdprManagerTest, AnswersStoreTheStatusAndTheUsPrivacyString) {
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey(GdprManager::CCPA_STRING_KEY));
    GdprManager::ApplyConsent();
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
    // The third character of the US Privacy string is the opt-out from sale: N after a consent, Y
    // after the refusal below.
    EXPECT_EQ(Platform::PlayerPrefs::GetString(GdprManager::CCPA_STRING_KEY), "1YNN");
    GdprManager::RevokeConsent();
    // Read as a raw number because this is what stays on the device: if ConsentStatus were
    // renumbered, answers already stored would be misread.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(GdprManager::GDPR_STATUS_KEY), -1);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(GdprManager::CCPA_STRING_KEY), "1NYN");
}

TEST_F(GdprManagerTest, ThePopupOpensOnceAndGoesOnAFollowingFrame) {
    GdprManager::OpenPopup();
    Platform::GameObject* panel = GdprManager::PrivacyPanel();
    ASSERT_NE(panel, nullptr);
    // A second open while the panel exists keeps the first one instead of stacking another.
    GdprManager::OpenPopup();
    EXPECT_EQ(GdprManager::PrivacyPanel(), panel);
    // A Ref can tell whether its object still lives; the raw pointer would dangle once the panel
    // is destroyed.
    Platform::Ref<Platform::GameObject> kept(panel);
    GdprManager::ApplyConsent();
    // The manager lets go of the panel at once while the object lives on for a moment, so
    // PrivacyPanel() being null means "answered", not "destroyed".
    EXPECT_EQ(GdprManager::PrivacyPanel(), nullptr);
    EXPECT_TRUE(kept.IsAlive()) << "destroyed later";
    RunFrames(2, Frame);
    EXPECT_FALSE(kept.IsAlive());
}

TEST_F(GdprManagerTest, TheDefaultPopupsButtons) {
    DefaultGdprPopup& popup = OpenDefaultPopup();
    const DefaultGdprPopup::Parts& parts = popup.GetParts();
    EXPECT_FALSE(popup.PrivacyMode());
    EXPECT_TRUE(popup.Consent1Value() && popup.Consent2Value());
    EXPECT_TRUE(Shown(parts.pages[0]) && !Shown(parts.pages[1]) && !Shown(parts.pages[2]));

    // The settings button leads to page 2, which holds the two separate consent switches.
    Press(parts.settingsButton);
    EXPECT_EQ(popup.CurrentPageIndex(), 2);
    Press(parts.consentButton1);
    EXPECT_FALSE(popup.Consent1Value());
    EXPECT_FALSE(Shown(parts.consentTick1));
    Press(parts.page3BackButton);
    EXPECT_EQ(popup.CurrentPageIndex(), 0) << "outside settings mode back goes to page 0";
    // Consent 1 is off and consent 2 on at this point. The main switch goes by "is anything on",
    // so it turns both off rather than flipping each.
    Press(parts.consentButton0);
    EXPECT_FALSE(popup.Consent1Value() || popup.Consent2Value()) << "one on turns both off";
    EXPECT_FALSE(Shown(parts.consentTick0));
    Press(parts.consentButton0);
    EXPECT_TRUE(popup.Consent1Value() && popup.Consent2Value()) << "both off turns both on";
    Press(parts.learnMoreButton);
    EXPECT_EQ(popup.CurrentPageIndex(), 1);
    Press(parts.supportButton);
    EXPECT_EQ(popup.CurrentPageIndex(), 0);

    Press(parts.consentButton0);  // both off
    // Play answers by the switches: with both off it revokes, and with both on, as in the tap test
    // below, it consents.
    Press(parts.playButton);
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Denied) << "play with nothing on revokes";
    EXPECT_EQ(Events("gdpr_status").size(), 1u);
}

// The default popup as a player meets it on the screen: each button of the page shown is the top
// hit at its centre, and a tap on play answers.
TEST_F(GdprManagerTest, EachButtonOfTheDefaultPopupTakesATapWhereItShows) {
    DefaultGdprPopup& popup = OpenDefaultPopup();
    const DefaultGdprPopup::Parts& parts = popup.GetParts();
    struct Page {
        // Pressed to reach the page; none for the first.
        const DefaultGdprPopup::ButtonRef* way;
        std::vector<const DefaultGdprPopup::ButtonRef*> buttons;
    };
    // The order of the rows matters: each way button lies on the page of the row before, so the
    // walk goes from page 0 by learnMore to page 1 and by change to page 2.
    const Page pages[] = {
        {nullptr, {&parts.consentButton0, &parts.playButton, &parts.learnMoreButton, &parts.settingsButton}},
        {&parts.learnMoreButton, {&parts.changeButton, &parts.supportButton, &parts.iUnderstandButton}},
        {&parts.changeButton,
         {&parts.consentButton1, &parts.consentButton2, &parts.saveButton, &parts.page3BackButton,
          &parts.privacyPolicyButton}},
    };
    for (const Page& page : pages) {
        if (page.way) Press(*page.way);
        for (const DefaultGdprPopup::ButtonRef* button : page.buttons) {
            // Asks which button a touch at the centre would reach. Anything lying on top gives
            // another button or none, and the message names it.
            const Button* pressed = ButtonPressedAt(ScreenCentre(*button->GetOrNull()));
            EXPECT_EQ(pressed, button->GetOrNull())
                << button->GetOrNull()->GetGameObject()->Name() << " lies under "
                << (pressed ? pressed->GetGameObject()->Name() : "nothing");
        }
    }
    Press(parts.page3BackButton);
    ASSERT_EQ(popup.CurrentPageIndex(), 0);
    // Unlike Press, the tap goes through the input system and is only scheduled here; the frames
    // below deliver it and let the answer close the popup. Both switches are still on, so play
    // consents.
    Platform::InputInjection::ScheduleTap(ScreenCentre(*parts.playButton.GetOrNull()));
    RunFrames(3, Frame);
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(GdprManager::CCPA_STRING_KEY), "1YNN");
    EXPECT_EQ(GdprManager::PrivacyPanel(), nullptr);
}

TEST_F(GdprManagerTest, ThePrivacyPolicyButtonOpensThePage) {
    DefaultGdprPopup& popup = OpenDefaultPopup();
    // The policy button sits on the settings page, so that page is opened first.
    Press(popup.GetParts().settingsButton);
    Press(popup.GetParts().privacyPolicyButton);
    // ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(Platform::ActivityStarts::Started().size(), 1u);
    EXPECT_EQ(Platform::ActivityStarts::Started()[0].data, Velmo::Ostrel::Core::OstrelData::Instance().PrivacyPolicy);
}

// Outside the first scene the popup starts on its settings page, and its back button destroys
// it without an answer: the request must end then, or every later one is dropped behind it.
TEST_F(GdprManagerTest, InSettingsModeBackEndsTheRequestWithTheStatusUnchanged) {
    // The scene has to change before the popup opens, as its mode follows from the scene it starts
    // in.
    Platform::SceneManager::Current().LoadScene("Settings");
    GdprManager::SetStatus(ConsentStatus::Consented);
    // With true the popup opens even though a consent is already stored.
    Platform::RoutineHandle request = GdprManager::AskConsentAsync(true);
    RunFrames(1, Frame);
    DefaultGdprPopup& popup = *GdprManager::PrivacyPanel()->GetComponent<DefaultGdprPopup>();
    EXPECT_TRUE(popup.PrivacyMode());
    EXPECT_EQ(popup.CurrentPageIndex(), 2);
    // In settings mode the popup opens without sending the status event.
    EXPECT_TRUE(Events("gdpr_status").empty());
    // Destroys the popup with no answer given, so the request can end only by noticing that its
    // panel is gone.
    Press(popup.GetParts().page3BackButton);
    RunFrames(2, Frame);
    EXPECT_FALSE(request.IsRunning());
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
    GdprManager::AskConsentAsync(true);
    EXPECT_NE(GdprManager::PrivacyPanel(), nullptr) << "a later request opens it again";
}

TEST_F(GdprManagerTest, ASecondRequestWaitsForTheSamePopup) {
    Platform::RoutineHandle first = GdprManager::AskConsentAsync(true);
    Platform::GameObject* panel = GdprManager::PrivacyPanel();
    Platform::RoutineHandle second = GdprManager::AskConsentAsync(true);
    EXPECT_EQ(GdprManager::PrivacyPanel(), panel);
    // One answer has to end both requests: the second one shares the first one's panel rather than
    // queueing a popup of its own.
    GdprManager::RevokeConsent();
    RunFrames(1, Frame);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(GdprManagerTest, AnAppsOwnPopupAnswersThroughBasePrivacyCaller) {
    Platform::GameObject* root = Platform::GameObject::CreateUI("Own popup");
    Platform::GameObject* yes = Platform::GameObject::CreateUI("Yes");
    Platform::GameObject* no = Platform::GameObject::CreateUI("No");
    Button* consent = yes->AddComponent<Button>();
    Button* revoke = no->AddComponent<Button>();
    // The buttons are handed over before the frame that starts the component, so that it has them
    // by then.
    root->AddComponent<BasePrivacyCaller>()->SetButtons(consent, revoke);
    RunFrames(1, Frame);
    consent->Press();
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Consented);
    // No SDK popup is open here, yet each press stores its answer, and the later one replaces the
    // earlier.
    revoke->Press();
    EXPECT_EQ(GdprManager::GetStatus(), ConsentStatus::Denied);
}

}  // namespace
}  // namespace SdkTests
