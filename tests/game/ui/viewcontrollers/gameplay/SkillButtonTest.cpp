// The skill buttons on a played level: the badge, where a press leads, the run with its locks and
// slide, the reminder, the bounce and the countdown. The skills are scripted: a run spends a use as
// the real skills do and lasts until the test ends it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/ingame/skill/SkillTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonController.h"
#include "game/ui/viewcontrollers/gameplay/SkillCountdownView.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/monetization/Ads.h"
#include "support/AllocationCounter.h"
#include "support/ConsoleCapture.h"
#include "support/VendorCalls.h"

namespace {

using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Skill::SkillEffect;
using ZuvodoRazidav::InGame::Skill::SkillStateExtensions;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::RemoteConfig::Parameters::SkillCoinDisplay;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillButton;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillButtonBadge;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillButtonController;
namespace Shop = ZuvodoRazidav::UI::ViewControllers::Shop;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillCountdownView;
using SkillOffer = ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillOfferViewController;

// A skill that spends its use at the start, as the real ones do, and runs until Finish.
class ScriptedEffect : public SkillEffect {
public:
    // The skill type picks the stored state that a run spends from. The duration is only reported
    // to callers and never ends a run.
    ScriptedEffect(SkillType skillType, float duration) : SkillEffect("ScriptedEffect"), _skillType(skillType), _duration(duration) {}

    float Duration() const override { return _duration; }
    bool Running() const { return _finish.has_value(); }
    // Does nothing when no run is active, so tests may call it whatever the press led to.
    void Finish() {
        if (!_finish) return;
        // The source is moved out of the member before it completes. Completing it can resume the
        // waiting run and its followers at once, and they must already find Running() false.
        // Resetting afterwards could also wipe the source of a run started in the meantime.
        Platform::TaskCompletionSource<> finish = *_finish;
        _finish.reset();
        finish.TrySetResult();
    }

    // Goes up at the start of a run and never down, so it tells a press that ran the skill from
    // one that led elsewhere, also after Finish.
    int runs = 0;

protected:
    Platform::Task<> OnRun(GameSession*) override {
        ++runs;
        // The result is ignored: in the first levels a run goes ahead with no use left to spend.
        SkillStateExtensions::TryDecreasePersistent(Game::PersistentDataHandler()->GetSkillState(_skillType));
        _finish.emplace();
        // Suspends here until Finish completes the source, which keeps a run open across as many
        // frames as the test wants.
        co_await _finish->Task();
    }
    // Always willing, so whether a press leads to a run is up to the button's own rules.
    bool CanRunSkill(GameSession*) override { return true; }

private:
    SkillType _skillType;
    float _duration;
    // Holds a value exactly while a run waits, which is what Running() reports.
    std::optional<Platform::TaskCompletionSource<>> _finish;
};

// What the badge shows, part by part.
std::string Shown(const SkillButtonBadge& badge) {
    // Parts come in a fixed order, joined by commas: a count of 0 beside the advertisement sign
    // gives "Count 0, Rewarded". An empty text means that every part is hidden, and two parts
    // shown together by mistake would both appear.
    std::vector<std::string> parts;
    if (badge.FreeBadge_->ActiveSelf()) parts.push_back("Free");
    if (badge.SkillCountContainer_->ActiveSelf()) parts.push_back("Count " + badge.SkillCountText_->GetText());
    if (badge.CoinBadge_->ActiveSelf()) parts.push_back("Coin " + badge.CoinBadgePriceText_->GetText());
    if (badge.RewardedBadge_->ActiveSelf()) parts.push_back("Rewarded");
    if (badge.AddBadge_->ActiveSelf()) parts.push_back("Add");
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// The stored setting of one case: the skill's uses and level, coins, and the economy's switches.
struct Setting {
    // The defaults describe a player past the first levels with no uses and no coins, with
    // rewarded advertisements and the coin system on. Cases name only what differs from that.
    SkillType skill = SkillType::Hint;
    bool initialLevel = false;
    int count = 0;
    int coins = 0;
    SkillCoinDisplay display = SkillCoinDisplay::AffordableOnly;
    bool rewardedDisabled = false;
    bool coinSystemDisabled = false;
    // Off by default, so that the shop mode leads to the plain shop. Only the case that turns the
    // bundle on reaches the variant shop.
    bool shopBundleDisabled = true;
    int price = 300;
};

// Tests first Apply a setting, then build a button, since a button reads the coin display mode
// when it is initialized. They drive it through its press and end the run through the scripted
// effect.
class SkillButtonTest : public GameTests::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Play({{3, 0}, {-4, 5}});
        Velmo::Ostrel::Monetization::Ads::EarlyInit();
        Velmo::Ostrel::Monetization::Ads::Init();
        // The mediation's start, then its first loads' fills.
        RunFrames(7, 0.1);
    }

    // The live configuration, not a copy: a change made through it stays until something writes it
    // again.
    ZuvodoRazidav::Config::EconomyConfig& Economy() { return *Game::Config()->EconomyConfig(); }

    // Writes every field each time, so that nothing of an earlier case is left over in a loop.
    // Only the named skill's uses are set; a test that needs both skills sets the other one
    // itself.
    void Apply(const Setting& s) {
        Data().CurrentLevel.SetValue(s.initialLevel ? 0 : 3);
        auto& state = Data().GetSkillState(s.skill);
        SkillStateExtensions::SetCount(state, s.count);
        Data().CoinCount.SetValue(s.coins);
        auto& economy = Economy();
        economy.SkillCoinDisplay_ = s.display;
        // Both switches are written, but only the named skill's can be on. A Compass case after a
        // Hint case thus clears the Hint switch again.
        economy.HintRewardedButtonDisabled_ = s.skill == SkillType::Hint && s.rewardedDisabled;
        economy.CompassRewardedButtonDisabled_ = s.skill == SkillType::Compass && s.rewardedDisabled;
        economy.CoinSystemDisabled_ = s.coinSystemDisabled;
        economy.ShopBundleDisabled_ = s.shopBundleDisabled;
        // Both skills get the same price, so a case need not care which one it uses.
        economy.HintCost_ = economy.CompassCost_ = s.price;
    }

    // A button of the skill on the gameplay screen, not yet initialized.
    SkillButton* MakeButton(SkillType skill, const std::shared_ptr<ScriptedEffect>& effect) {
        auto* screen = session->GameplayViewController();
        // The object's name matters: the error about initializing twice quotes it.
        Platform::GameObject* root = Platform::GameObject::CreateUI(skill == SkillType::Hint ? "HintButton" : "CompassButton");
        root->GetTransform()->SetParent(screen->GetTransform(), false);
        SkillButton* button = SkillButton::Build(*root, skill);
        // Effect and screen are put in place before anyone calls Initialize, so the button never
        // starts without them.
        button->SkillEffect_ = effect;
        button->ViewController_ = screen;
        return button;
    }
    SkillButton* MakeInitializedButton(SkillType skill, const std::shared_ptr<ScriptedEffect>& effect) {
        SkillButton* button = MakeButton(skill, effect);
        // Hands over the stored state itself, so later changes to the player's data reach the
        // button.
        button->Initialize(Data().GetSkillState(skill));
        return button;
    }
    // Shared between test and button, so a test can still finish or inspect the effect after the
    // button is destroyed.
    static std::shared_ptr<ScriptedEffect> Effect(SkillType skill, float duration = 0) {
        return std::make_shared<ScriptedEffect>(skill, duration);
    }
    // Takes effect at once and not at the end of the frame, so the old button no longer reacts
    // when the next case changes the stored data.
    static void Destroy(SkillButton* button) { Platform::DestroyImmediate(button->GetGameObject()); }

    // The vendor's rewarded shows so far.
    static std::vector<nlohmann::json> RewardedShows() {
        // Picks the rewarded shows out of all recorded vendor calls. The list grows over the whole
        // test, so a loop has to compare its size before and after a press.
        std::vector<nlohmann::json> shows;
        for (const nlohmann::json& call : Testing::VendorCalls("ads"))
            if (call["call"] == "show" && call["format"] == "rewarded") shows.push_back(call);
        return shows;
    }
    // Counts the messages containing the part. Comparing with 1 therefore also catches an error
    // logged twice.
    std::size_t ErrorsWith(const std::string& part) const {
        const std::vector<std::string> errors = console.ErrorTexts();
        return std::count_if(errors.begin(), errors.end(),
                             [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    Testing::ConsoleCapture console;
};

TEST_F(SkillButtonTest, TheBadgeShowsWhatAPressCosts) {
    struct Case {
        const char* name;
        Setting setting;
        const char* shown;
    };
    // The cases pin the precedence: free first levels, then uses left, then coins, then the
    // advertisement. 300 coins pay a price of 300 and 299 do not, while the offer mode shows the
    // price even with no coins. With both rewarded and coins switched off, the advertisement sign
    // still appears.
    const Case cases[] = {
        {"uses left", {.count = 5}, "Count 5"},
        {"first levels", {.initialLevel = true, .count = 0, .display = SkillCoinDisplay::AlwaysShowOffer}, "Free"},
        {"affordable", {.coins = 300}, "Coin 300"},
        {"not affordable", {.coins = 299}, "Count 0, Rewarded"},
        {"offer whatever the coins", {.display = SkillCoinDisplay::AlwaysShowOffer}, "Coin 300"},
        {"coins with uses left", {.count = 2, .coins = 900, .display = SkillCoinDisplay::AlwaysShowShop}, "Count 2"},
        {"rewarded off", {.display = SkillCoinDisplay::Disabled, .rewardedDisabled = true}, "Count 0, Add"},
        {"rewarded off, coins off",
         {.display = SkillCoinDisplay::AlwaysShowShop, .rewardedDisabled = true, .coinSystemDisabled = true},
         "Count 0, Rewarded"},
        {"compass's own switch",
         {.skill = SkillType::Compass, .display = SkillCoinDisplay::Disabled, .rewardedDisabled = true},
         "Count 0, Add"},
    };
    for (const Case& c : cases) {
        Apply(c.setting);
        // A new button for each case, as one made earlier would keep the display mode of its own
        // start.
        SkillButton* button = MakeInitializedButton(c.setting.skill, Effect(c.setting.skill));
        EXPECT_EQ(Shown(*button->SkillButtonBadge_), c.shown) << c.name;
        Destroy(button);
    }
}

TEST_F(SkillButtonTest, TheBadgeFollowsTheStoredUsesAndCoins) {
    Apply({.count = 1});
    SkillButton* button = MakeInitializedButton(SkillType::Hint, Effect(SkillType::Hint));
    // Nobody calls RefreshView here, so the badge has to change through its subscription to the
    // stored state.
    SkillStateExtensions::SetCount(Data().HintState, 0);
    EXPECT_EQ(Shown(*button->SkillButtonBadge_), "Count 0, Rewarded");
    Data().CoinCount.SetValue(300);
    EXPECT_EQ(Shown(*button->SkillButtonBadge_), "Coin 300");
    // The display mode was read at the start; a change now does not reach the button.
    Economy().SkillCoinDisplay_ = SkillCoinDisplay::Disabled;
    // Even an explicit refresh keeps the mode. With a fresh read of Disabled the coin price would
    // disappear.
    button->RefreshView();
    EXPECT_EQ(Shown(*button->SkillButtonBadge_), "Coin 300");
}

TEST_F(SkillButtonTest, APressLeadsToTheRunTheCoinsTheOfferTheShopOrAnAdvertisement) {
    // An aborted advertisement grants nothing and starts no run, so the ad outcome cannot be
    // mistaken for a plain run.
    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "aborted");
    struct Case {
        const char* name;
        Setting setting;
        const char* outcome;
        const char* error = "";
    };
    // Uses come before coins, so 900 coins stay untouched while a use is left. The coin system's
    // switch beats the display mode, and then the press ends in an advertisement even with
    // rewarded off. A display value without a handler and a price of 0 both log an error and fall
    // back to the advertisement.
    const Case cases[] = {
        {"first levels, no use left", {.initialLevel = true}, "run"},
        {"a use left", {.count = 1, .coins = 900}, "run"},
        {"coins exactly the price", {.coins = 300}, "coins"},
        {"coins short, rewarded on", {.coins = 299}, "ad"},
        {"coins short, rewarded off", {.coins = 299, .rewardedDisabled = true}, "offer"},
        {"always the offer", {.display = SkillCoinDisplay::AlwaysShowOffer}, "offer"},
        {"always the shop", {.display = SkillCoinDisplay::AlwaysShowShop}, "shop"},
        {"always the shop, bundle on", {.display = SkillCoinDisplay::AlwaysShowShop, .shopBundleDisabled = false}, "variant"},
        {"coin display off", {.coins = 900, .display = SkillCoinDisplay::Disabled}, "ad"},
        {"coin system off", {.coins = 900, .display = SkillCoinDisplay::AlwaysShowOffer, .rewardedDisabled = true,
                             .coinSystemDisabled = true},
         "ad"},
        {"compass, its rewarded off",
         {.skill = SkillType::Compass, .display = SkillCoinDisplay::Disabled, .rewardedDisabled = true}, "offer"},
        {"unknown display", {.display = static_cast<SkillCoinDisplay>(7)}, "ad", "Unhandled SkillCoinDisplay: 7"},
        {"free price", {.coins = 900, .display = SkillCoinDisplay::AlwaysShowOffer, .price = 0}, "ad",
         "GetSkillCost returned 0 for Hint; expected > 0"},
    };
    for (const Case& c : cases) {
        Apply(c.setting);
        const auto effect = Effect(c.setting.skill);
        SkillButton* button = MakeInitializedButton(c.setting.skill, effect);
        const int coins = Data().CoinCount.Value();
        // Taken after Apply and before the press, because shows from earlier cases are still in
        // the list.
        const std::size_t shows = RewardedShows().size();
        // Cleared this late so that only errors logged by the press count, not those from building
        // the button.
        console.Clear();
        button->SimpleButton_->Press();
        // An aborted ad: its half second, the second of grace before its answer, the next fill.
        RunFrames(20, 0.1);
        std::string outcome;
        // A shown shop is the outcome, hidden again for the next case.
        auto shown = [&](Kivo::Systems::UISystem::ViewControllerBase* shop, const char* name) {
            // A null shop reports false, which lets the caller go on to the next kind of shop.
            if (!shop) return false;
            outcome = name;
            // Hidden with 30 frames to close, or the next case would find this shop still visible
            // and take it for its own outcome.
            Kivo::Systems::UISystem::UIAdmin::Hide(shop);
            RunFrames(30);
            return true;
        };
        // A run with unchanged coins used a stored or free use; a run with fewer coins was bought.
        // If nothing below matches either, the outcome stays empty and the comparison fails under
        // the case's name.
        if (effect->runs == 1) outcome = Data().CoinCount.Value() == coins ? "run" : "coins";
        else if (RewardedShows().size() == shows + 1) outcome = "ad";
        else if (auto* offer = Kivo::Systems::UISystem::UIAdmin::GetVisible<SkillOffer>()) {
            outcome = "offer";
            // The offer has to be for the pressed button's skill, not merely be open.
            EXPECT_EQ(offer->ViewData(), c.setting.skill) << c.name;
            offer->HideSelf();
        }
        else if (!shown(Kivo::Systems::UISystem::UIAdmin::GetVisible<Shop::InGameVariantShopViewController>(), "variant"))
            shown(Kivo::Systems::UISystem::UIAdmin::GetVisible<Shop::InGameShopViewController>(), "shop");
        EXPECT_EQ(outcome, c.outcome) << c.name;
        // An empty error text means that the log is not checked for this case, not that it must be
        // free of errors.
        if (*c.error) {
            EXPECT_EQ(ErrorsWith(c.error), 1u) << c.name;
        }
        if (outcome == "coins") {
            // The buying case holds exactly the price, so 300 - 300 leaves nothing.
            EXPECT_EQ(Data().CoinCount.Value(), 0) << c.name;
        }
        if (outcome == "ad") {
            EXPECT_EQ(AnalyticsEvents("Rewarded_Attempt").back()["parameters"]["reason"], "use_with_rewarded") << c.name;
            EXPECT_EQ(Data().GetSkillState(c.setting.skill).Value().Count, c.setting.count) << "aborted: nothing granted";
        }
        // Ends the run in the cases that started one, before its button goes away.
        effect->Finish();
        Destroy(button);
    }
}

TEST_F(SkillButtonTest, ABoughtSkillPaysCoinsKeepsTheBadgeEmptyWhileItRunsAndTellsTheScreen) {
    StartAnalytics();
    // 500 coins pay the price of 300 once and leave 200, too few for a second purchase.
    Apply({.coins = 500});
    const auto effect = Effect(SkillType::Hint);
    SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
    int purchases = 0;
    button->OnSkillPurchasedWithCoin.Add([&purchases] { ++purchases; });
    std::vector<std::string> order;
    // Notes the balance at the moment of the event. "clicked 200" would mean that the payment came
    // first.
    button->OnSkillButtonClicked.Add([&order, this] { order.push_back("clicked " + std::to_string(Data().CoinCount.Value())); });

    button->SimpleButton_->Press();
    EXPECT_EQ(order, std::vector<std::string>{"clicked 500"}) << "raised before anything is paid";
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Data().CoinCount.Value(), 200);
    EXPECT_TRUE(effect->Running());
    EXPECT_EQ(Data().HintState.Value().Count, 0) << "the bought use is added and spent by the run";
    EXPECT_EQ(Shown(*button->SkillButtonBadge_), "");
    // A change of coins normally redraws the badge. Here it must not bring any part back before
    // the run is over.
    Data().CoinCount.SetValue(250);
    EXPECT_EQ(Shown(*button->SkillButtonBadge_), "") << "still empty while the bought skill runs";

    effect->Finish();
    // The redraw held back during the run happens on Finish, without a frame in between.
    EXPECT_EQ(Shown(*button->SkillButtonBadge_), "Count 0, Rewarded") << "250 coins no longer pay it";

    const auto events = AnalyticsEvents("game_currency_change");
    ASSERT_EQ(events.size(), 2u) << "the run's own spending sends nothing";
    // The payment comes first, as -300 coins, and the bought use follows as +1 hint with the same
    // reason.
    EXPECT_EQ(events[0]["parameters"]["cur"], "coin");
    EXPECT_EQ(events[0]["parameters"]["value"], -300);
    EXPECT_EQ(events[0]["parameters"]["reason"], "use_with_coin");
    EXPECT_EQ(events[0]["parameters"]["skill_type"], "Hint");
    EXPECT_EQ(events[1]["parameters"]["cur"], "hint");
    EXPECT_EQ(events[1]["parameters"]["value"], 1);
    EXPECT_EQ(events[1]["parameters"]["reason"], "use_with_coin");
}

TEST_F(SkillButtonTest, AWatchedAdvertisementGrantsTheUseAndRunsItAlsoWhenTheButtonIsGone) {
    StartAnalytics();
    // No uses and no coin display leave the advertisement as the only way for the press.
    Apply({.display = SkillCoinDisplay::Disabled});
    const auto effect = Effect(SkillType::Hint);
    SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
    button->SimpleButton_->Press();
    EXPECT_EQ(effect->runs, 0) << "nothing before the advertisement ends";
    RunFrames(10, 0.1);
    EXPECT_EQ(effect->runs, 1);
    // The advertisement granted one use and the run spent it, 0 + 1 - 1.
    EXPECT_EQ(Data().HintState.Value().Count, 0);
    const auto granted = AnalyticsEvents("game_currency_change");
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(granted[0]["parameters"]["reason"], "use_with_rewarded");
    const auto shows = RewardedShows();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(AnalyticsEvents("Rewarded_Attempt").back()["parameters"]["reason"], "use_with_rewarded");
    EXPECT_EQ(LogLines("OstrelAds->ShowRewarded • Hint").size(), 1u) << "the skill's name is the screen";
    // The first run has to end before the next press, since a running skill keeps its button
    // locked.
    effect->Finish();

    // The level left while the advertisement plays: the use is kept for later.
    RunFrames(6, 0.1);  // the next ad's fill
    button->SimpleButton_->Press();
    // The button goes while the advertisement is still playing. The reward is stored all the same,
    // but no run starts: runs stays at 1 and the count rises to 1.
    Destroy(button);
    RunFrames(10, 0.1);
    EXPECT_EQ(effect->runs, 1);
    EXPECT_EQ(Data().HintState.Value().Count, 1);
}

TEST_F(SkillButtonTest, InitializingTwiceIsAnErrorAndSubscribesNothingMore) {
    // Three uses are in store, so a second start could not go unnoticed merely for want of uses.
    Apply({.count = 3});
    const auto effect = Effect(SkillType::Hint);
    SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
    button->Initialize(Data().HintState);
    EXPECT_EQ(ErrorsWith("SkillButton.Initialize called twice on HintButton; event subscriptions would stack."), 1u);
    button->SimpleButton_->Press();
    EXPECT_EQ(effect->runs, 1);
    effect->Finish();
}

TEST_F(SkillButtonTest, ARunLocksWhatItsSkillAsksAndGivesItBack) {
    struct Case {
        bool concurrent;
        bool disableInteraction;
        bool disableCamera;
    };
    // One exclusive skill that asks for both locks and one concurrent skill that asks for neither,
    // so each flag is seen both on and off.
    for (const Case& c : {Case{false, true, true}, Case{true, false, false}}) {
        Apply({.count = 2});
        const auto effect = Effect(SkillType::Hint);
        // The flags are set before the button is initialized and pressed, so the whole run sees
        // the same values.
        effect->CanRunConcurrent_ = c.concurrent;
        effect->DisableInteraction_ = c.disableInteraction;
        effect->DisableCameraControl_ = c.disableCamera;
        SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
        button->SimpleButton_->Press();
        EXPECT_FALSE(button->SimpleButton_->IsInteractable()) << "a concurrent skill's button too: it slides out";
        EXPECT_EQ(session->InputController()->IsActive(), !c.disableInteraction);
        EXPECT_EQ(session->CameraController()->IsActive(), !c.disableCamera);
        // The checks follow without a frame in between: the locks are given back as part of the
        // run's end.
        effect->Finish();
        EXPECT_TRUE(button->SimpleButton_->IsInteractable());
        EXPECT_TRUE(session->InputController()->IsActive());
        EXPECT_TRUE(session->CameraController()->IsActive());
        Destroy(button);
    }
}

TEST_F(SkillButtonTest, AButtonDestroyedDuringItsRunRestoresNothing) {
    Apply({.count = 2});
    const auto effect = Effect(SkillType::Hint);
    // Takes the input away for the run, which gives the test something that a destroyed button
    // could wrongly restore.
    effect->DisableInteraction_ = true;
    SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
    button->SimpleButton_->Press();
    Destroy(button);
    effect->Finish();
    // Two frames give a late continuation the chance to run before the check that nothing was
    // restored.
    RunFrames(2);
    EXPECT_FALSE(session->InputController()->IsActive());
}

// The level left while its skill runs: the ended session gets nothing back, and the button that
// outlives it lets go of it cleanly.
TEST_F(SkillButtonTest, ASessionEndedDuringTheRunIsLeftAlone) {
    Apply({.count = 2});
    const auto effect = Effect(SkillType::Hint);
    // Both locks are on, so the end of the run would reach for the input and the camera of a
    // session that is gone.
    effect->DisableInteraction_ = effect->DisableCameraControl_ = true;
    SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
    button->SimpleButton_->Press();
    // The raw pointer cannot tell whether the button still exists; the reference can, and it is
    // asked before the button is touched again.
    Platform::Ref<SkillButton> kept = button;
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    session = nullptr;
    // The run ends only after its session, the order in which a stored session pointer would be
    // stale.
    effect->Finish();
    RunFrames(2);
    ASSERT_TRUE(kept.IsAlive()) << "the screen outlives its session until the stack is cleared";
    // The button's own lock is released even though the session's locks are not.
    EXPECT_TRUE(button->SimpleButton_->IsInteractable());
    Destroy(button);
}

// The level's start-up work (the content fetch and its retries) settles first; the fewest
// allocations of several half-second windows then leave the reminder's tween out.
TEST_F(SkillButtonTest, AnIdleButtonAllocatesNothingPerFrame) {
    // Skipped where allocations cannot be counted, as the check would prove nothing there.
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counts in the sanitized build only";
    Apply({.count = 2});
    MakeInitializedButton(SkillType::Hint, Effect(SkillType::Hint));
    MakeInitializedButton(SkillType::Compass, Effect(SkillType::Compass, 10));
    RunFrames(900);
    // -1 stands for no window measured yet, since 0 is a real result and the one hoped for.
    long fewest = -1;
    for (int i = 0; i < 8; ++i) {
        Testing::AllocationCounter::Start();
        RunFrames(30);
        const long allocations = Testing::AllocationCounter::Stop();
        // Work that happens now and then spares at least one window, but an allocation in every
        // frame would add 30 or more to each of them and keep the minimum above 0.
        fewest = fewest < 0 ? allocations : std::min(fewest, allocations);
    }
    EXPECT_EQ(fewest, 0);
}

// Every found item restarts both reminders: while they wait, that allocates nothing.
TEST_F(SkillButtonTest, CollectsWhileTheRemindersWaitAllocateNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counts in the sanitized build only";
    Apply({.count = 2});
    SkillButton* hint = MakeInitializedButton(SkillType::Hint, Effect(SkillType::Hint));
    SkillButton* compass = MakeInitializedButton(SkillType::Compass, Effect(SkillType::Compass, 10));
    RunFrames(5);
    // One collect goes by before counting starts, so one-time work on the first restart is not
    // charged to the later ones.
    session->OnItemCollected.Invoke(1);
    Testing::AllocationCounter::Start();
    // 49 collects with no frame in between, so the reminders never get past their waiting and only
    // the restart itself is measured.
    for (int count = 2; count <= 50; ++count) session->OnItemCollected.Invoke(count);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    Destroy(hint);
    Destroy(compass);
}

TEST_F(SkillButtonTest, TheControllerShowsUnlockedButtonsAndLocksBothWhileOneRuns) {
    // The hint is pressed twice in this test, once in the loop and once after Dispose, and needs
    // both uses.
    Apply({.count = 2});
    SkillStateExtensions::SetCount(Data().CompassState, 2);
    const auto hintEffect = Effect(SkillType::Hint);
    const auto compassEffect = Effect(SkillType::Compass);
    SkillButton* hint = MakeInitializedButton(SkillType::Hint, hintEffect);
    SkillButton* compass = MakeInitializedButton(SkillType::Compass, compassEffect);
    // A copy is changed and stored back through SetValue, so the change passes through the stored
    // state like any other.
    auto locked = Data().CompassState.Value();
    locked.IsUnlocked = false;
    Data().CompassState.SetValue(locked);
    SkillButtonController controller({hint, compass});
    controller.InitializeButtons();
    EXPECT_TRUE(hint->ButtonParent_->ActiveSelf());
    EXPECT_FALSE(compass->ButtonParent_->ActiveSelf()) << "locked";
    SkillStateExtensions::UnlockSkill(Data().CompassState);
    // Called by hand after the unlock, for the one skill whose button should change.
    controller.RefreshVisibility(SkillType::Compass);
    EXPECT_TRUE(compass->ButtonParent_->ActiveSelf());

    // Run in both directions, so that the lock is shown to be mutual and not tied to the first
    // button.
    for (const auto& [running, other] : {std::pair{hint, compass}, std::pair{compass, hint}}) {
        running->SimpleButton_->Press();
        EXPECT_FALSE(running->SimpleButton_->IsInteractable());
        EXPECT_FALSE(other->SimpleButton_->IsInteractable()) << "the other button waits too";
        // The cast holds because the buttons of this fixture are only ever given scripted effects.
        static_cast<ScriptedEffect*>(running->Effect())->Finish();
        EXPECT_TRUE(running->SimpleButton_->IsInteractable());
        EXPECT_TRUE(other->SimpleButton_->IsInteractable());
    }
    // Ends the coupling of the two buttons but leaves the buttons themselves working, as the press
    // below shows.
    controller.Dispose();
    hint->SimpleButton_->Press();
    EXPECT_TRUE(compass->SimpleButton_->IsInteractable()) << "no longer locked together";
    hintEffect->Finish();
}

TEST_F(SkillButtonTest, WithTheCompassOffItsButtonStaysHiddenAndTheHintSlidesAwayWhileItRuns) {
    for (const bool compassDisabled : {false, true}) {
        Apply({.count = 2});
        // Set after Apply, which does not write this switch, and before the buttons and the
        // controller are made.
        Economy().CompassDisabled_ = compassDisabled;
        const auto hintEffect = Effect(SkillType::Hint);
        SkillButton* hint = MakeInitializedButton(SkillType::Hint, hintEffect);
        SkillButton* compass = MakeInitializedButton(SkillType::Compass, Effect(SkillType::Compass));
        SkillButtonController controller({hint, compass});
        controller.InitializeButtons();
        EXPECT_EQ(compass->ButtonParent_->ActiveSelf(), !compassDisabled);

        Platform::Transform* parent = hint->ButtonParent_->GetTransform();
        // The resting place is noted before the press, as the slide is measured against it.
        const Platform::Vector3 in = parent->LocalPosition();
        hint->SimpleButton_->Press();
        RunFrames(30);
        // One check for both passes: with the compass off the hint must have moved more than 100
        // to the right, with it on it must not have.
        EXPECT_EQ(parent->LocalPosition().x > in.x + 100, compassDisabled) << compassDisabled;
        EXPECT_EQ(parent->LocalPosition().y, in.y);
        hintEffect->Finish();
        RunFrames(30);
        EXPECT_NEAR(parent->LocalPosition().x, in.x, 1e-3);
        EXPECT_TRUE(hint->SimpleButton_->IsInteractable());
        // The controller lets go before its buttons are destroyed, so it never holds on to dead
        // ones.
        controller.Dispose();
        Destroy(hint);
        Destroy(compass);
    }
}

TEST_F(SkillButtonTest, TheIconRemindsAfterTheDelayWithoutACollectOrPress) {
    auto& config = *Game::Config();
    // Fixes the wait at 15 s so that the times below can be worked out. It is set before the
    // button is made.
    config.SkillReminderDelay_ = 15;
    auto& tween = config.SkillButtonIdleAnimationTween_;
    tween = tween.WithDuration(0.5f);
    tween.ScaleIsRelative = tween.UniformScale = true;
    // The curve adds 0, then 0.1, then 0 to the scale, so the icon goes from 1 to 1.1 and back. It
    // starts and ends at rest, so any other scale means that the reminder is playing.
    tween.UniformScaleCurve = std::make_shared<const Platform::AnimationCurve>(
        std::vector<Platform::Keyframe>{{.time = 0, .value = 0}, {.time = 0.5f, .value = 0.1f}, {.time = 1, .value = 0}});
    Apply({.count = 2});
    const auto effect = Effect(SkillType::Hint);
    SkillButton* button = MakeInitializedButton(SkillType::Hint, effect);
    // Whether the icon leaves its rest scale within the given seconds.
    const auto movesWithin = [this, button](double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            RunFrames(1, 0.1);
            if (button->SkillIcon()->LocalScale().x != 1) return true;
        }
        return false;
    };
    EXPECT_FALSE(movesWithin(10));
    // Pressed after 10 s. Another 10 s without movement makes 20 in all, past the 15 s delay, so
    // only a restarted wait explains the stillness.
    button->SimpleButton_->Press();
    effect->Finish();
    EXPECT_FALSE(movesWithin(10)) << "the press started the wait again";
    session->OnItemCollected.Invoke(1);
    EXPECT_FALSE(movesWithin(14.5));
    // The two calls bracket the delay: still for 14.5 s, then moving before 16 s have passed.
    EXPECT_TRUE(movesWithin(1.5));
    button->SimpleButton_->Press();
    EXPECT_EQ(button->SkillIcon()->LocalScale().x, 1) << "a press puts the icon back at once";
    effect->Finish();
    EXPECT_FALSE(movesWithin(14.5));
    ASSERT_TRUE(movesWithin(1.5));
    // The icon is in mid-animation here, unlike at the first collect, which came during the wait.
    session->OnItemCollected.Invoke(2);
    EXPECT_EQ(button->SkillIcon()->LocalScale().x, 1) << "a collect during the animation puts the icon back at once";
    EXPECT_FALSE(movesWithin(14.5)) << "and the wait starts again";
    EXPECT_TRUE(movesWithin(1.5));
}

TEST_F(SkillButtonTest, TheBounceMovesTheButtonAndStartsAgainOnEachCall) {
    SkillButton* button = MakeInitializedButton(SkillType::Hint, Effect(SkillType::Hint));
    Platform::Transform* transform = button->GetTransform();
    const Platform::ParticleSystem& sparks = *button->Particle_->Particles().at(0);
    EXPECT_FALSE(sparks.IsPlaying());
    button->BounceAnimation();
    EXPECT_TRUE(sparks.IsPlaying());
    RunFrames(3);
    // A copy of the scale three frames in, kept to compare with the same moment of the second
    // bounce.
    const Platform::Vector3 early = transform->LocalScale();
    EXPECT_NE(early.x, 1);
    RunFrames(120);
    EXPECT_EQ(transform->LocalScale().x, 1);
    button->BounceAnimation();
    RunFrames(3);
    // The same three frames give the same scale only if the second bounce starts from the same
    // state as the first.
    EXPECT_NEAR(transform->LocalScale().x, early.x, 1e-4) << "started again from rest";
    // Called three frames into a bounce. If the scale of that moment were taken for the resting
    // one, the button would end at a size other than 1.
    button->BounceAnimation();
    RunFrames(120);
    EXPECT_EQ(transform->LocalScale().x, 1) << "a bounce over a running one ends at rest";
}

TEST_F(SkillButtonTest, TheCountdownShowsWholeSecondsLeftAndStandsStillWhilePaused) {
    Apply({.count = 2});
    SkillStateExtensions::SetCount(Data().CompassState, 2);
    // 2.5 s is no whole number, which makes the rounding visible: seconds left are rounded up, so
    // the text starts at 3.
    const auto effect = Effect(SkillType::Compass, 2.5f);
    SkillButton* button = MakeInitializedButton(SkillType::Compass, effect);
    SkillCountdownView& countdown = *button->CountdownView_;
    // Both helpers read the view anew on each call, so the values are current after every stretch
    // of frames.
    const auto fill = [&countdown] { return countdown.FillImage_->FillAmount(); };
    const auto text = [&countdown] { return countdown.TimerText_->GetText(); };
    EXPECT_FALSE(countdown.GetGameObject()->ActiveSelf());

    button->SimpleButton_->Press();
    EXPECT_TRUE(countdown.GetGameObject()->ActiveSelf());
    EXPECT_EQ(text(), "3");
    EXPECT_FLOAT_EQ(fill(), 1);
    // 0.6 s of the 2.5 s pass, and the remaining 1.9 s round up to 2.
    RunFrames(6, 0.1);
    EXPECT_EQ(text(), "2") << "1.9 s left";
    effect->SetIsPaused(true);
    const float paused = fill();
    // Two seconds are more than the 1.9 s left, so a clock that ignored the pause would have run
    // out here.
    RunFrames(20, 0.1);
    EXPECT_FLOAT_EQ(fill(), paused);
    effect->SetIsPaused(false);
    // 2.5 s go by with 1.9 s left. Text and fill stop at 0 instead of going below, and the run
    // stays open until Finish.
    RunFrames(25, 0.1);
    EXPECT_EQ(text(), "0");
    EXPECT_FLOAT_EQ(fill(), 0);
    effect->Finish();
    EXPECT_FALSE(countdown.GetGameObject()->ActiveSelf()) << "the run's end hides it";

    // Hidden mid-way: fill and text stay as they were.
    button->SimpleButton_->Press();
    // 1.1 s into a new run 1.4 s are left, which shows as 2.
    RunFrames(11, 0.1);
    const float left = fill();
    const std::string shown = text();
    effect->Finish();
    // Half a second more would leave 0.9 s and turn the text to 1 if the hidden countdown were
    // still running.
    RunFrames(5, 0.1);
    EXPECT_FLOAT_EQ(fill(), left);
    EXPECT_EQ(text(), shown);
    EXPECT_EQ(shown, "2");
}

}  // namespace
