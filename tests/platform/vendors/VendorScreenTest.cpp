// What the simulated vendors draw over the app, as a player sees and answers it: the consent form
// and the full-screen ads, drawn by the renderer, answered by their vendor's outcome or by a tap on
// their buttons. With SPYGLADE_KEEP_PICTURES naming a folder the frames are kept there
// (consent-form.png, interstitial.png, rewarded-closable.png).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "platform/app/DeviceScript.h"
#include "platform/render/Screen.h"
#include "platform/scene/FindObjects.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/ads/AdView.h"
#include "platform/vendors/ads/AdsVendor.h"
#include "platform/vendors/consent/ConsentFormView.h"
#include "platform/vendors/consent/ConsentVendor.h"
#include "support/VendorCalls.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/ui/UiTestSupport.h"

namespace {

using Platform::Vendors::AdsVendor;
using Platform::Vendors::AdView;
using Platform::Vendors::ConsentFormView;
using Platform::Vendors::ConsentVendor;
using Platform::Vendors::VendorSettings;

constexpr Platform::Color AppColour{0.2f, 0.6f, 0.3f, 1};

class VendorScreenTest : public UiTests::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The app beneath: one colour over the whole screen, counting the clicks that reach it.
        auto* canvas = UiTests::MakeCanvas("App");
        app = UiTests::MakeCountingButton(UiTests::ObjectOf(canvas),
                                          {0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
        app->GetGameObject()->GetComponent<Platform::UI::Image>()->SetColor(AppColour);
    }

    static int Width() { return Platform::Screen::Width(); }
    static int Height() { return Platform::Screen::Height(); }

    static Platform::GameObject* Shown(std::string_view name) {
        for (Platform::Transform* transform : Platform::FindObjectsOfType<Platform::Transform>())
            if (transform->GetGameObject()->Name() == name) return transform->GetGameObject();
        return nullptr;
    }
    // A tap at the centre of the active object of that name, as the device script's "tapobject"
    // gives it, and the frames for it to land.
    void TapObject(std::string_view name) {
        Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 tapobject " + std::string(name) + "\n", "test");
        ASSERT_TRUE(script.ApplyDue(Engine(), Engine().Clock().Now()));
        RunFrames(3);
    }
    Platform::Color32 Pixel(const Platform::RenderTarget& frame, float xShare, float yShare) const {
        return frame.GetPixel(static_cast<int>(xShare * Width()), static_cast<int>(yShare * Height()));
    }

    UiTests::ClickCounter* app = nullptr;
};

// The form covers the app, dimmed, with its card and buttons, until its outcome answers it.
TEST_F(VendorScreenTest, TheConsentFormIsDrawnOverTheAppUntilItIsAnswered) {
    int answers = 0;
    ConsentVendor::Instance().ShowPrivacyOptionsForm([&](const auto& error) { answers += error ? 100 : 1; });
    RunFrames(1);
    ASSERT_NE(Shown(ConsentFormView::ObjectName), nullptr);
    const auto frame = UITesting::RenderPicture(Width(), Height(), "consent-form.png");
    const Platform::Color32 dimmed = Pixel(*frame, 0.5f, 0.97f), card = Pixel(*frame, 0.5f, 0.6f),
                            accept = Pixel(*frame, 0.15f, 0.265f);
    const Platform::Color32 appColour = Platform::Color32::FromColor(AppColour);
    EXPECT_LT(dimmed.g, appColour.g / 2) << "the app is dimmed above the card";
    EXPECT_GT(dimmed.g, 0) << "and shows through";
    EXPECT_EQ((std::vector<int>{card.r, card.g, card.b}), (std::vector<int>{255, 255, 255})) << "the card";
    EXPECT_GT(accept.b, 150);
    EXPECT_LT(accept.r, 80) << "the blue of \"Accept all\"";

    RunFrames(31);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Shown(ConsentFormView::ObjectName), nullptr) << "gone with its answer";
    const auto after = UITesting::RenderPicture(Width(), Height(), "after-consent-form.png");
    EXPECT_EQ(Pixel(*after, 0.5f, 0.6f), appColour);
    EXPECT_EQ(app->clicks, 0);
}

// A tap on a button answers with that button's choice, whatever the outcome: before the outcome's
// half second, or, where a player answers, at any time, the outcome never answering then. The app
// beneath gets none of the taps.
TEST_F(VendorScreenTest, ATapOnAConsentButtonAnswersWithItsChoiceOnce) {
    struct Case {
        std::string_view button;
        const char* outcome;
        const char* choice;
        const char* purposes;
    };
    const Case cases[] = {{ConsentFormView::AcceptAllName, "reject-all", "accept-all", "1111111111"},
                          {ConsentFormView::RejectAllName, "accept-all", "reject-all", "0000000000"}};
    for (bool byPlayer : {false, true}) {
        for (const Case& c : cases) {
            const std::string label = std::string(c.button) + (byPlayer ? ", by a player" : "");
            VendorSettings::ChooseOutcome("consent", c.outcome);
            VendorSettings::SetAnsweredByPlayer(byPlayer);
            int answers = 0;
            ConsentVendor::Instance().ShowPrivacyOptionsForm([&](const auto& error) { answers += error ? 100 : 1; });
            RunFrames(byPlayer ? 600 : 2);
            EXPECT_EQ(answers, 0) << label;
            ASSERT_NE(Shown(ConsentFormView::ObjectName), nullptr) << label;
            TapObject(c.button);
            EXPECT_EQ(answers, 1) << label;
            EXPECT_EQ(Shown(ConsentFormView::ObjectName), nullptr) << label;
            RunFrames(60);
            EXPECT_EQ(answers, 1) << label << ": the outcome does not answer again";
            const nlohmann::json last = Testing::VendorCalls("consent").back();
            EXPECT_EQ(last["choice"], c.choice) << label;
            EXPECT_EQ(last["purposeConsents"], c.purposes) << label;
        }
    }
    EXPECT_EQ(app->clicks, 0) << "the form takes every tap";
}

class AdScreenTest : public VendorScreenTest {
protected:
    // Frames of a tenth of a second.
    static constexpr double Frame = 0.1;
    enum class Ended { Played, Rewarded, Failed };

    void SetUp() override {
        VendorScreenTest::SetUp();
        AdsVendor::Instance().Initialize(nullptr);
        RunFrames(1, Frame);
    }
    std::optional<Ended> result;
    int answers = 0;

    // Loads an ad of the format and shows it; the end of its play is the result.
    void Show(AdsVendor::Format format) {
        AdsVendor& vendor = AdsVendor::Instance();
        auto rewarded = std::make_shared<bool>(false);
        AdsVendor::Listeners events;
        events.reward = [rewarded](const std::string&, const AdsVendor::LoadedAd&) { *rewarded = true; };
        events.hidden = [this, rewarded](const std::string&, const AdsVendor::LoadedAd&) {
            ++answers;
            result = *rewarded ? Ended::Rewarded : Ended::Played;
        };
        events.displayFailed = [this](const std::string&, const AdsVendor::ErrorInfo&, const AdsVendor::LoadedAd&) {
            ++answers;
            result = Ended::Failed;
        };
        // This show's listeners alone.
        vendor.ClearListeners(format);
        vendor.Subscribe(format, std::move(events));
        vendor.Load(format, "unit");
        RunFrames(6, Frame);
        vendor.Show(format, "unit", "Game", "test");
        RunFrames(1, Frame);
    }
};

// Headless the outcome ends a shown ad after its half second of play; meanwhile it covers the app
// with its picture, its mark and its countdown.
TEST_F(AdScreenTest, AnAdCoversTheAppWithItsPictureUntilItsOutcomeEndsIt) {
    for (const auto format : {AdsVendor::Format::Interstitial, AdsVendor::Format::Rewarded}) {
        const std::string_view name =
            format == AdsVendor::Format::Interstitial ? AdView::InterstitialName : AdView::RewardedName;
        answers = 0;
        Show(format);
        Platform::GameObject* shown = Shown(name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->GetComponent<AdView>()->SecondsLeft(), 5) << name;
        EXPECT_EQ(Shown(AdView::CloseButtonName), nullptr) << name << ": no close button during the countdown";
        const auto frame = UITesting::RenderPicture(Width(), Height(), "interstitial.png");
        const Platform::Color32 middle = Pixel(*frame, 0.5f, 0.5f);
        EXPECT_NE(middle, Platform::Color32::FromColor(AppColour)) << name;
        EXPECT_GT(middle.r + middle.g + middle.b, 150) << name << ": the picture, not the black behind it";
        RunFrames(6, Frame);
        EXPECT_EQ(answers, 1) << name;
        EXPECT_EQ(result, format == AdsVendor::Format::Rewarded ? Ended::Rewarded : Ended::Played) << name;
        EXPECT_EQ(Shown(name), nullptr) << name << ": gone with its answer";
    }
    EXPECT_EQ(app->clicks, 0);
}

// Where a player answers, an ad that plays to its end waits for its close button, which comes after
// the countdown; one that fails or is aborted still ends by its outcome.
TEST_F(AdScreenTest, WhereAPlayerAnswersAnAdThatPlaysThroughEndsWithATapOnItsCloseButton) {
    VendorSettings::SetAnsweredByPlayer(true);
    Show(AdsVendor::Format::Rewarded);
    RunFrames(45, Frame);
    EXPECT_EQ(answers, 0) << "the countdown runs";
    EXPECT_EQ(Shown(AdView::CloseButtonName), nullptr);
    RunFrames(5, Frame);
    EXPECT_EQ(Shown(AdView::RewardedName)->GetComponent<AdView>()->SecondsLeft(), 0);
    ASSERT_NE(Shown(AdView::CloseButtonName), nullptr) << "the close button after five seconds";
    UITesting::RenderPicture(Width(), Height(), "rewarded-closable.png");
    RunFrames(100, Frame);
    EXPECT_EQ(answers, 0) << "only the player closes it";
    TapObject(AdView::CloseButtonName);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(result, Ended::Rewarded) << "played to its end: the reward is granted";
    EXPECT_EQ(Shown(AdView::RewardedName), nullptr);

    const std::pair<const char*, Ended> endingByThemselves[] = {{"failed-to-play", Ended::Failed},
                                                                {"aborted", Ended::Played}};
    for (const auto& [outcome, expected] : endingByThemselves) {
        VendorSettings::ChooseOutcome("ads", outcome);
        answers = 0;
        Show(AdsVendor::Format::Rewarded);
        RunFrames(6, Frame);
        EXPECT_EQ(answers, 1) << outcome;
        EXPECT_EQ(result, expected) << outcome;
        EXPECT_EQ(Shown(AdView::RewardedName), nullptr) << outcome;
    }
    EXPECT_EQ(app->clicks, 0);
}

}  // namespace
