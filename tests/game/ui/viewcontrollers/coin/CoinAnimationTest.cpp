/*
 * Follows granted coins from the stored balance to the counters on screen. A grant is stored at
 * once, and when marked for animation it is also added to the static PendingAnimationCount, which
 * counters subtract from what they show. Starting a flight takes the coins out of that count and
 * creates a CoinAnimationView below the chosen counter, which then counts up as coins land. The
 * later tests add the layers above: the helper that picks a counter among the visible screens, the
 * grants that store and fly in one call, and the claim that waits for a rewarded ad.
 */
#include "game/ui/viewcontrollers/coin/CoinAnimationView.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/BareUi.h"
#include "game/StoredValuesTest.h"
#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/coin/CoinAnimationExtensions.h"
#include "game/ui/viewcontrollers/coin/CoinAnimationHelper.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/coin/RewardedCoinHelper.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "game/ui/viewcontrollers/shop/ShopViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAds.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace GameTests {
namespace {

using ::testing::ElementsAre;
using Kivo::Systems::Ostrel::Helpers::AdResult;
using Kivo::Systems::UISystem::UIAdmin;
using Kivo::Systems::UISystem::ViewControllerTemplate;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationExtensions;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationHelper;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationView;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::Coin::RewardedCoinHelper;
namespace Shop = ZuvodoRazidav::UI::ViewControllers::Shop;
using SkillOffer = ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillOfferViewController;

// The SDK's rewarded ads as the test answers them.
class ScriptedAds : public Kivo::Systems::Ostrel::Interfaces::IOstrelAds {
public:
    void ShowInterstitial(const std::string&, const std::string&, AdCallback) override {}
    // Records the request as "screen reason" and keeps the callback, so the test decides when the
    // ad ends and what may happen before that.
    void ShowRewarded(const std::string& screen, const std::string& reason, AdCallback action) override {
        calls.push_back(screen + " " + reason);
        pending = std::move(action);
    }
    void SetBannerIsVisible(bool) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ResetAdState() override {}

    void Answer(RewardedAttemptResult result) {
        // The callback is taken out and the member cleared before the call. A callback that asks
        // for another ad can then store a new one without losing it, and a second Answer without a
        // new request fails the assertion.
        AdCallback callback = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(callback);
        callback(AdResult(result));
    }

    std::vector<std::string> calls;
    AdCallback pending;
};

// A counter as the screens build one: a label below a composite text, at (x, y) of its parent.
CoinCountView* MakeCounter(Platform::GameObject& parent, const std::string& name, Platform::Vector2 position = {}) {
    Platform::GameObject* object =
        ZuvodoRazidav::UI::Common::TemplateParts::AnchoredChild(parent, name, {0.5f, 0.5f}, {300, 100}, position);
    // The label is created before the composite text is validated, so it is already below the
    // object when OnValidate runs.
    ZuvodoRazidav::UI::Common::TemplateParts::Label(*object, "Count", "", 50);
    auto* text = object->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    text->OnValidate();
    auto* view = object->AddComponent<CoinCountView>();
    view->SetCoinText(text);
    return view;
}

template <typename TScreen>
ViewControllerTemplate ScreenWithCounter(const std::string& name) {
    // The name is captured by value because the builder is kept in the template and runs after
    // this function has returned. Each counter is called after its screen, as in "ShopCounter",
    // which lets a test tell where the coins went.
    return GameTests::BareScreen<TScreen>(name, [name](Platform::GameObject& root, TScreen&) {
        CoinCountView* counter = MakeCounter(root, name + "Counter", {0, 800});
        counter->Initialize();
    });
}

// Reads what the player would see, from the text component that MakeCounter puts on the counter's
// own object.
std::string Text(const CoinCountView* counter) {
    return counter->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText();
}

class CoinAnimationTest : public StoredValuesTest {
protected:
    // Builds only the services the coin views use: tweens, audio, config, stored data, analytics
    // and ads. They are in place before the screens and counters are created. Every test starts
    // with 100 coins and nothing pending.
    void SetUp() override {
        StoredValuesTest::SetUp();
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        using Kivo::Systems::AudioSystem::Session::AudioSession;
        // The player and the game share one session.
        auto session = std::make_shared<AudioSession>(AudioSession::AudioSessionState());
        Kivo::Systems::AudioSystem::AudioPlayer::Initialize(session);
        Game::SetAudioSession(session);
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->AudioLibrary_ = std::make_shared<ZuvodoRazidav::Config::AudioLibrary>();
        // The three sounds get different clip names, because the audio timeline is searched by
        // name to tell a spawn from a landing.
        config->AudioLibrary_->CoinSpawn_.Sfx = Sound("spawn");
        config->AudioLibrary_->CoinLandSingle_.Sfx = Sound("single");
        config->AudioLibrary_->CoinLandMultiple_.Sfx = Sound("multiple");
        SetGameConfig(config);
        MakeHandler();
        StartAnalytics();
        Data().CoinCount.SetValue(100);
        CoinCountView::PendingAnimationCount = 0;
        ads = std::make_shared<ScriptedAds>();
        Game::SetOstrelAds(ads);

        GameTests::StartBareUi({
            ScreenWithCounter<Shop::ShopViewController>("Shop"),
            // Before the variant, which is an in-level shop too.
            ScreenWithCounter<Shop::InGameShopViewController>("InGameShop"),
            ScreenWithCounter<Shop::InGameVariantShopViewController>("InGameVariantShop"),
            ScreenWithCounter<SkillOffer>("SkillOffer"),
        });
        // This counter sits directly on the canvas and belongs to no screen, so the helper does
        // not find it. The "no screen" case further down depends on that.
        counter = MakeCounter(*UIAdmin::Canvas()->GetGameObject(), "Counter", {0, 600});
        counter->Initialize();
        startPoint = Platform::GameObject::CreateUI("Start")->GetTransform();
        startPoint->SetParent(UIAdmin::Canvas()->GetTransform(), false);
    }

    void TearDown() override {
        CoinCountView::PendingAnimationCount = 0;
        StoredValuesTest::TearDown();
    }

    // The clip is a few silent samples: only its name and the fact that it started matter here.
    static std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> Sound(const std::string& name) {
        auto sfx = std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
        sfx->SoundVariations_ = {Platform::AudioClip::Create(name, std::vector<float>(10, 0.0f), 1, 100)};
        return sfx;
    }
    // Counts the starts of one clip since the timeline was last cleared; other kinds of entry for
    // the same clip are skipped.
    static int Started(const std::string& clip) {
        int started = 0;
        for (const auto& entry : Platform::AudioTimeline::Entries())
            if (entry.kind == Platform::AudioTimeline::Kind::Started && entry.clip == clip) ++started;
        return started;
    }
    static std::vector<CoinAnimationView*> Views() { return Platform::FindObjectsOfType<CoinAnimationView>(true); }

    // The coin animation view template of the game with another interval between coins.
    static Kivo::Core::Types::Template<CoinAnimationView> WithInterval(float interval) {
        // Runs the game's own builder first and then overrides the interval, so everything else in
        // the view stays as the game has it.
        return Kivo::Core::Types::Template<CoinAnimationView>(std::make_shared<const Platform::Prefab>(
            "CoinAnimationView",
            [interval](Platform::GameObject& root) {
                CoinAnimationView::MakeTemplate()->GetBuilder()(root);
                root.GetComponent<CoinAnimationView>()->CoinsParticleInterval_ = interval;
            },
            Platform::Prefab::Root::UI));
    }

    // Frames of 1/60 s until done holds (at most 20 s); the counter's texts as they changed.
    std::vector<std::string> RunUntil(const std::function<bool()>& done, const CoinCountView* watched) {
        // The list begins with the text before the first frame and grows only when the text
        // changes. Two arrivals in the same frame would therefore appear as one entry.
        std::vector<std::string> shown{Text(watched)};
        for (int frame = 0; frame < 1200 && !done(); ++frame) {
            RunFrames(1);
            if (Text(watched) != shown.back()) shown.push_back(Text(watched));
        }
        EXPECT_TRUE(done()) << "never finished";
        return shown;
    }

    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *Game::PersistentDataHandler(); }

    std::shared_ptr<ScriptedAds> ads;
    // Both pointers refer to objects in the scene and are not owned here. A test that destroys the
    // counter must not use the pointer again.
    CoinCountView* counter = nullptr;
    Platform::Transform* startPoint = nullptr;
};

TEST_F(CoinAnimationTest, AFlyInBurstsAtMostTenCoinsCountsUpPerArrivalAndEndsOnTheExactTotal) {
    struct Case {
        int coins;
        float interval;
        int particles;
        float burstInterval;
        float duration;
        const char* landing;
    };
    // The cases run on one balance, which goes from 100 to 125, 140, 143 and 144, so each starts
    // where the one before ended.
    const Case cases[] = {
        {25, 0.1f, 10, 0.1f, 1.0f, "multiple"},  // +2 a coin, the last shows 125
        {15, 0.2f, 10, 0.1f, 1.0f, "multiple"},  // 2.0 s clamped to 1.0 s: 0.1 s apart
        {3, 0.1f, 3, 0.1f, 0.3f, "multiple"},
        {1, 0.1f, 1, 0.1f, 0.1f, "single"},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.coins) + " coins";
        // The whole amount is stored before anything flies, so the start value is found by
        // subtracting it again. The last argument marks the coins as pending.
        Data().ChangeCoin(c.coins, "test", true);
        const int start = Data().CoinCount.Value() - c.coins;
        counter->SetCoinAnimationViewTemplate(WithInterval(c.interval));
        counter->Initialize();
        // Clears the sounds of earlier cases, so that the counts below belong to this flight
        // alone.
        Platform::AudioTimeline::Clear();
        bool completed = false;
        counter->IncreaseWithAnimation(c.coins, startPoint, false).AddOnComplete([&] { completed = true; });
        // The view exists as soon as the call returns, without a frame in between.
        ASSERT_EQ(Views().size(), 1u) << name;
        const Platform::ParticleSystem& system = *Views()[0]->CoinsParticleSystem_;
        EXPECT_EQ(system.GetBurst().time, 0) << name;
        EXPECT_EQ(system.GetBurst().count, 1) << name;
        // Each burst cycle emits one particle, so the number of cycles is the number of coins seen
        // flying. It equals the amount up to 10 and stays at 10 above that.
        EXPECT_EQ(system.GetBurst().cycleCount, c.particles) << name;
        EXPECT_NEAR(system.GetBurst().repeatInterval, c.burstInterval, 1e-6) << name;
        EXPECT_NEAR(system.Duration(), c.duration, 1e-6) << name;
        EXPECT_EQ(Started("spawn"), 1) << name;
        // Pending coins are released when the flight starts, not when it ends.
        EXPECT_EQ(CoinCountView::PendingAnimationCount, 0) << name;

        std::vector<std::string> expected{std::to_string(start)};
        // The step is an integer division and the last arrival makes up the rest. For 25 coins
        // from 100 that is 102, 104 and so on to 118, then 125; for 15 coins from 125 it is 126 to
        // 134, then 140.
        for (int k = 1; k < c.particles; ++k) expected.push_back(std::to_string(start + c.coins / c.particles * k));
        expected.push_back(std::to_string(start + c.coins));
        EXPECT_EQ(RunUntil([&] { return completed; }, counter), expected) << name;
        EXPECT_EQ(Started(c.landing), c.particles) << name << ": one landing sound per event";
        // A flight uses one landing sound throughout, so the other must not be heard even once.
        EXPECT_EQ(Started(std::string(c.landing) == "single" ? "multiple" : "single"), 0) << name;
        EXPECT_TRUE(Views().empty()) << name;
    }
}

TEST_F(CoinAnimationTest, OtherCountersShowTheNewBalanceAtOnceWhileTheFlyingOneCountsUp) {
    CoinCountView* other = MakeCounter(*UIAdmin::Canvas()->GetGameObject(), "Other");
    other->Initialize();
    // The stored balance is 125 now, but with 25 pending both counters still show 100.
    Data().ChangeCoin(25, "test", true);
    EXPECT_EQ(Text(counter), "100") << "pending coins are not shown yet";
    EXPECT_EQ(Text(other), "100");
    bool completed = false;
    counter->IncreaseWithAnimation(25, startPoint, true).AddOnComplete([&] { completed = true; });
    // Starting the flight clears the pending coins, so the idle counter jumps to the full balance
    // while the flying one holds its old value until coins arrive.
    EXPECT_EQ(Text(other), "125");
    EXPECT_EQ(Text(counter), "100");
    CoinAnimationView* view = Views().at(0);
    // Passing true to IncreaseWithAnimation adds a label with the amount, which sits at index 0
    // below the particle parent.
    ASSERT_EQ(view->ParticleParent_->ChildCount(), 2) << "the label came first";
    auto* label = view->ParticleParent_->GetChild(0)->GetGameObject();
    EXPECT_EQ(label->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText(), "+25");
    EXPECT_EQ(view->ParticleParent_->Position(), startPoint->Position());
    RunUntil([&] { return completed; }, counter);
    EXPECT_EQ(Text(counter), "125");
}

TEST_F(CoinAnimationTest, TheHandleCompletesOnceTheViewHasGoneAfterItsEndDisplayAndTheCountersDestructionCancelsIt) {
    Data().ChangeCoin(3, "test", true);
    bool completed = false;
    Kivo::Systems::TweenSystem::Main::TweenHandle handle =
        counter->IncreaseWithAnimation(3, startPoint, false).AddOnComplete([&] { completed = true; });
    // Stops at the moment the last coin has been counted. The handle is not complete yet, since
    // the view stays for a short end display first.
    RunUntil([&] { return Text(counter) == "103"; }, counter);
    EXPECT_FALSE(completed) << "the end display is still on";
    EXPECT_EQ(Views().size(), 1u);
    // 45 frames are three quarters of a second, enough for the end display to finish and the view
    // to be removed.
    RunFrames(45);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Views().empty());

    Data().ChangeCoin(3, "test", true);
    // The callback of each flight writes to this same flag, so it is reset before the second one
    // starts.
    completed = false;
    handle = counter->IncreaseWithAnimation(3, startPoint, false).AddOnComplete([&] { completed = true; });
    RunFrames(20);
    Platform::Destroy(counter->GetGameObject());
    // More than three seconds pass after the destruction, so a flight that had survived its
    // counter would have had time to complete and set the flag.
    RunFrames(200);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle.IsActive()) << "cancelled";
    EXPECT_TRUE(Views().empty());
}

TEST_F(CoinAnimationTest, FewerThanOneCoinShowsTheTotalAndCompletesAtOnce) {
    for (int coins : {0, -3}) {
        // With 5 pending and 100 stored the counter must show 95. This tells apart showing the
        // total less what is pending from showing the bare balance, and the count must be left at
        // 5.
        CoinCountView::PendingAnimationCount = 5;
        bool completed = false;
        counter->IncreaseWithAnimation(coins, startPoint, true).AddOnComplete([&] { completed = true; });
        // No frame has run since the call: the callback fires while it is being added, because the
        // handle is already complete.
        EXPECT_TRUE(completed) << coins;
        EXPECT_TRUE(Views().empty()) << coins;
        EXPECT_EQ(Text(counter), "95") << coins;
        EXPECT_EQ(CoinCountView::PendingAnimationCount, 5) << coins;
    }
}

TEST_F(CoinAnimationTest, TheCountersButtonOpensTheShopUnlessItIsShownAndFollowsTheStoredCount) {
    CoinCountView* withButton = MakeCounter(*UIAdmin::Canvas()->GetGameObject(), "WithButton");
    auto* button = ZuvodoRazidav::UI::Common::TemplateParts::Button(*withButton->GetGameObject(), "Button", {0.5f, 0.5f},
                                                                     {100, 100}, {}, {1, 1, 1, 1}, "", 20);
    withButton->SetButton(button);
    withButton->Initialize();
    // The second Initialize is deliberate. If it added another handler, one press would try to
    // show the shop twice.
    withButton->Initialize();
    button->Press();
    RunFrames(60);
    EXPECT_TRUE(UIAdmin::IsVisible<Shop::ShopViewController>());
    // Drops the messages of the first opening, so an error found below can only come from pressing
    // the button while the shop is up.
    console.Clear();
    button->Press();
    RunFrames(60);
    EXPECT_TRUE(console.ErrorTexts().empty()) << "one handler, and no second show of a visible shop";
    // The value is set directly, with nothing pending, and the counter shows it without being
    // called.
    Data().CoinCount.SetValue(321);
    EXPECT_EQ(Text(withButton), "321");
}

TEST_F(CoinAnimationTest, TheHelperFliesIntoTheFirstVisibleScreenOfItsOrderOrLeavesTheCoinsPending) {
    struct Case {
        const char* name;
        std::vector<std::function<void()>> show;
        const char* expected;  // none: the coins stay pending
    };
    // The expected screen is opened last in the first and third cases but first in the second, so
    // neither the newest nor the oldest screen would pass them all. The fixed order decides.
    const std::vector<Case> cases{
        {"shop before skill offer",
         {[] { UIAdmin::Show<SkillOffer>(ZuvodoRazidav::InGame::Skill::SkillType::Hint); }, [] { UIAdmin::Show<Shop::ShopViewController>(); }},
         "ShopCounter"},
        {"in-level shop before the variant",
         {[] { UIAdmin::Show<Shop::InGameShopViewController>(); },
          [] { UIAdmin::Show<Shop::InGameVariantShopViewController>(); }},
         "InGameShopCounter"},
        {"skill offer before the variant",
         {[] { UIAdmin::Show<Shop::InGameVariantShopViewController>(); }, [] { UIAdmin::Show<SkillOffer>(ZuvodoRazidav::InGame::Skill::SkillType::Hint); }},
         "SkillOfferCounter"},
        {"the variant alone", {[] { UIAdmin::Show<Shop::InGameVariantShopViewController>(); }}, "InGameVariantShopCounter"},
        {"no screen", {}, nullptr},
    };
    for (const Case& c : cases) {
        // Removes the screens of the previous case, since one left visible could win the lookup
        // and change the result.
        UIAdmin::Clear();
        RunFrames(2);
        CoinCountView::PendingAnimationCount = 0;
        for (const auto& show : c.show) show();
        RunFrames(60);
        // Stores the coins as pending first, as the helper only flies them. Without a counter to
        // fly to, the 10 stay in the count.
        Data().ChangeCoin(10, "test", true);
        CoinAnimationHelper::TryAwardCoinsWithAnimation(10, startPoint, false);
        const std::vector<CoinAnimationView*> views = Views();
        if (!c.expected) {
            EXPECT_TRUE(views.empty()) << c.name;
            EXPECT_EQ(CoinCountView::PendingAnimationCount, 10) << c.name;
            continue;
        }
        ASSERT_EQ(views.size(), 1u) << c.name;
        // The flying view is placed below its counter, so its parent's name shows which screen was
        // picked.
        EXPECT_EQ(views[0]->GetTransform()->Parent()->GetGameObject()->Name(), c.expected) << c.name;
        EXPECT_EQ(CoinCountView::PendingAnimationCount, 0) << c.name;
        // Destroyed at once rather than left to finish, so the next case starts with no view in
        // the scene.
        Platform::DestroyImmediate(views[0]->GetGameObject());
    }

    UIAdmin::Clear();
    UIAdmin::Show<Shop::ShopViewController>();
    RunFrames(60);
    CoinCountView* shopCounter = CoinAnimationHelper::FindCoinCountView();
    ASSERT_NE(shopCounter, nullptr);
    // The shop stays visible and only its counter is switched off, so the lookup still leads to
    // this screen. No coins were stored this time, and the pending count must stay 0 because the
    // helper adds nothing to it.
    shopCounter->GetGameObject()->SetActive(false);
    CoinCountView::PendingAnimationCount = 0;
    CoinAnimationHelper::TryAwardCoinsWithAnimation(10, startPoint, false);
    EXPECT_TRUE(Views().empty()) << "an inactive counter gets nothing";
    EXPECT_EQ(CoinCountView::PendingAnimationCount, 0);
}

TEST_F(CoinAnimationTest, GrantsWithAnimationStoreAtOnceAndFlyOnlyPositiveCoins) {
    UIAdmin::Show<Shop::ShopViewController>();
    RunFrames(60);
    struct Case {
        const char* name;
        std::function<void()> grant;
        int coins;
        int hints;
        bool flies;
    };
    const std::vector<Case> cases{
        {"a gain", [this] { CoinAnimationExtensions::ChangeCoinWithAnimation(Data(), 25, "test", startPoint, true); }, 125, 0,
         true},
        {"nothing", [this] { CoinAnimationExtensions::ChangeCoinWithAnimation(Data(), 0, "test", startPoint, true); }, 100, 0,
         false},
        {"a spend", [this] { CoinAnimationExtensions::ChangeCoinWithAnimation(Data(), -10, "test", startPoint, true); }, 90, 0,
         false},
        {"coins and a skill",
         [this] {
             // The coin entries are summed into one flight: 10 and 5 take the balance from 100 to
             // 115 with a single view. The skill entries leave their type at its default, which is
             // counted in HintState.
             CoinAnimationExtensions::AddRewardsWithAnimation(
                 Data(), {{RewardType::Coin, {}, 10}, {RewardType::Skill, {}, 2}, {RewardType::Coin, {}, 5}}, "test",
                 startPoint, true);
         },
         115, 2, true},
        {"a skill only",
         [this] { CoinAnimationExtensions::AddRewardsWithAnimation(Data(), {{RewardType::Skill, {}, 1}}, "test", startPoint, true); },
         100, 1, false},
    };
    for (const Case& c : cases) {
        Data().CoinCount.SetValue(100);
        // Coins are put back to 100 for each case but hints keep adding up, so the hints are
        // checked as a difference.
        const int hints = Data().HintState.Value().Count;
        CoinCountView::PendingAnimationCount = 0;
        c.grant();
        EXPECT_EQ(Data().CoinCount.Value(), c.coins) << c.name;
        EXPECT_EQ(Data().HintState.Value().Count - hints, c.hints) << c.name;
        // A spend and an empty change are stored without a view, and so is a reward list without
        // coins.
        EXPECT_EQ(Views().size(), c.flies ? 1u : 0u) << c.name;
        EXPECT_EQ(CoinCountView::PendingAnimationCount, 0) << c.name << ": flown or never pending";
        for (CoinAnimationView* view : Views()) Platform::DestroyImmediate(view->GetGameObject());
    }
}

TEST_F(CoinAnimationTest, ARewardedClaimLowersTheDailyLimitAndFliesTheConfiguredCoins) {
    Data().RewardedCoinDailyLimit.SetValue(3);
    int succeeded = 0;
    RewardedCoinHelper::ClaimCoinWithRewarded("shop", counter, startPoint, [&] { ++succeeded; });
    EXPECT_THAT(ads->calls, ElementsAre("shop claim_coin_with_rewarded"));
    // The request alone changes nothing. Both the limit and the balance wait for the ad's answer.
    EXPECT_EQ(Data().RewardedCoinDailyLimit.Value(), 3) << "nothing before the ad has been watched";
    ads->Answer(RewardedAttemptResult::Success);
    EXPECT_EQ(Data().RewardedCoinDailyLimit.Value(), 2);
    // The amount comes from the configured economy, not from the call: 100 and 300 make 400. The
    // coins fly to the counter that was passed in, so none stay pending.
    EXPECT_EQ(Data().CoinCount.Value(), 400) << "the economy's 300";
    EXPECT_EQ(Views().size(), 1u);
    EXPECT_EQ(CoinCountView::PendingAnimationCount, 0);
    EXPECT_EQ(succeeded, 1);

    RewardedCoinHelper::ClaimCoinWithRewarded("shop", counter, startPoint, [&] { ++succeeded; });
    // An aborted ad costs nothing: limit and balance keep their values, and the success action is
    // not run.
    ads->Answer(RewardedAttemptResult::Aborted);
    EXPECT_EQ(Data().RewardedCoinDailyLimit.Value(), 2);
    EXPECT_EQ(Data().CoinCount.Value(), 400);
    EXPECT_EQ(succeeded, 1);

    RewardedCoinHelper::ClaimCoinWithRewarded("shop", counter, startPoint, nullptr);
    // The counter disappears while the ad is still running, and no success action was given. The
    // grant must go through all the same, taking 400 to 700 and the limit from 2 to 1, without
    // using the destroyed counter.
    Platform::DestroyImmediate(counter->GetGameObject());
    ads->Answer(RewardedAttemptResult::Success);
    EXPECT_EQ(Data().RewardedCoinDailyLimit.Value(), 1);
    EXPECT_EQ(Data().CoinCount.Value(), 700);
    EXPECT_EQ(CoinCountView::PendingAnimationCount, 300) << "no counter left: pending for the home screen";
}

}  // namespace
}  // namespace GameTests
