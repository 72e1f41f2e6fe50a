// A bonus coin picked up in a level: the event, the effect where the coin was, the claim popup
// after the wait, and a level left during the wait. And the effect's bubble, and the behaviour's
// settings as the game's store reads them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "game/coinsystem/CoinCollectAnimationHandler.h"
#include "game/GameTest.h"
#include "game/coinsystem/CoinCustomCollectBehaviour.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/CustomCollectBehaviourStore.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "game/meta/mushroom/MushroomCollectBehaviour.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "support/ConsoleCapture.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::CoinSystem::CoinCollectAnimationHandler;
using ZuvodoRazidav::CoinSystem::CoinCustomCollectBehaviour;
using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::ItemType;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCollectViewController;

// Serves both as the key the template is registered under and as the name by which Effect() finds
// the live copy in the scene.
constexpr const char* EffectName = "Test/CoinCollectEffect";

// Runs a real session on Level01 whose "coin" key resolves to a behaviour made by hand, so the
// delay and the effect are known to the tests. A test spawns a coin, clicks it through the session
// and then steps frames to watch the wait. The console capture is a member, so it also covers what
// is logged between the steps.
class CoinPickUpTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        StartAnalytics();
        Data().CurrentLevel.SetValue(3);
        // Registration has to come before the Find below, or the behaviour would be left without
        // its effect template. The empty builder is enough, as the tests look only at the effect's
        // existence, parent and position.
        Platform::PrefabLibrary::Register(EffectName, [](Platform::GameObject&) {});
        behaviour = std::make_shared<CoinCustomCollectBehaviour>("CoinCollect");
        behaviour->Delay_ = 1;
        behaviour->CollectParticle_ = Platform::PrefabLibrary::Find(EffectName);
        auto store = std::make_shared<ZuvodoRazidav::InGame::Data::CustomCollectBehaviourStore>();
        store->Entries_.push_back({"coin", behaviour});
        // The store goes into the running game's config before the session starts, so the
        // session's coins meet this behaviour and not the shipped one.
        auto& config = *ZuvodoRazidav::Main::Game::Config();
        config.CustomCollectBehaviourStore_ = store;
        UseBonusCoin(30);
        session = StartSession(Level01());
        RunFrames(2);
    }
    // A coin at the point whose visual, its first child, sits half a unit above it.
    ItemInstance SpawnCoin(Platform::Vector2 at, bool withVisual = true) {
        session->SpawnBonusCoin(at);
        // Relies on the session appending a spawned coin at the end of its items.
        const ItemInstance coin = session->Items().back();
        if (withVisual) {
            Platform::GameObject* visual = Platform::GameObject::Create("CoinVisual");
            // With false the visual keeps its local values, so the offset set next is relative to
            // the coin. The offset tells the visual's position apart from the coin's own: an
            // effect placed at the coin's root would be half a unit off.
            visual->GetTransform()->SetParent(coin.SceneObject()->GetTransform(), false);
            visual->GetTransform()->SetLocalPosition({0, 0.5f, 0});
        }
        return coin;
    }
    // The live effect (named after its template), or none.
    static Platform::GameObject* Effect() {
        for (Platform::Transform* transform : Platform::FindObjectsOfType<Platform::Transform>(true))
            if (transform->GetGameObject()->Name() == EffectName) return transform->GetGameObject();
        return nullptr;
    }

    std::shared_ptr<CoinCustomCollectBehaviour> behaviour;
    GameSession* session = nullptr;
    Testing::ConsoleCapture console;
};

// The click reports the event and creates the effect at once, before any frame runs. The coin
// counts as collected one frame later, and the popup opens only when the behaviour's delay has
// passed.
TEST_F(CoinPickUpTest, APickUpReportsLeavesItsEffectAndOpensTheClaimPopupAfterTheWait) {
    const ItemInstance coin = SpawnCoin({2, 3});
    // Read before the click, because the coin and its visual are gone once it is collected.
    const Platform::Vector3 visualAt = coin.SceneObject()->GetTransform()->GetChild(0)->Position();
    session->OnItemClick(coin);
    const auto events = AnalyticsEvents("collectable_coin_collect");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front()["parameters"].dump(), R"({"level_id":"level01"})");
    Platform::GameObject* effect = Effect();
    ASSERT_NE(effect, nullptr);
    // Having no parent lets the effect outlive the coin it came from. The price is that nothing
    // removes it along with the level, which the next test covers.
    EXPECT_EQ(effect->GetTransform()->Parent(), nullptr);
    EXPECT_NEAR((effect->GetTransform()->Position() - visualAt).Magnitude(), 0, 1e-4) << "where the coin's visual was";
    RunFrames(1);
    EXPECT_TRUE(coin.IsCollected()) << "gone from the next frame on";
    EXPECT_EQ(session->RemainingCollectables(), 6);
    EXPECT_EQ(UIAdmin::GetVisible<CoinCollectViewController>(), nullptr);

    // With the frame above, 63 frames have passed since the click, just beyond the delay of 1. The
    // popup was still absent after the first, so it is the wait that opens it.
    RunFrames(62);
    CoinCollectViewController* popup = UIAdmin::GetVisible<CoinCollectViewController>();
    ASSERT_NE(popup, nullptr);
    // The effect is taken away after the popup appears, so its removal needs one more frame to
    // become visible here.
    RunFrames(1);
    EXPECT_EQ(Effect(), nullptr) << "the effect goes once the popup shows";
    popup->ClaimButton_->Clicked.Invoke();
    // Once its coins have flown into its counter.
    RunFramesUntil([] { return UIAdmin::GetVisible<CoinCollectViewController>() == nullptr; });
    EXPECT_EQ(UIAdmin::GetVisible<CoinCollectViewController>(), nullptr) << "the claim hides it";
}

TEST_F(CoinPickUpTest, LeavingTheLevelDuringTheWaitShowsNoPopupAndTakesTheEffectAway) {
    session->OnItemClick(SpawnCoin({2, 3}));
    // 20 frames put the test inside the wait: the effect exists and the popup is not due yet.
    RunFrames(20);
    ASSERT_NE(Effect(), nullptr);
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    // 20 and 90 frames make 110, well past the 63 after which the popup shows in the test above. A
    // wait that was not cancelled would have opened it by now.
    RunFrames(90);
    EXPECT_EQ(UIAdmin::GetVisible<CoinCollectViewController>(), nullptr);
    EXPECT_EQ(Effect(), nullptr) << "an effect without a parent would stay in the scene for good";
    EXPECT_TRUE(console.Matching("canceled").empty()) << "a cancellation is no error";
}

// The behaviour needs the first child to know where to put the effect. Without it the pick-up
// stops before anything changes: the coin stays uncollected, no effect appears, and the error is
// logged once.
TEST_F(CoinPickUpTest, ACoinWithoutItsVisualStaysWithAnError) {
    const ItemInstance coin = SpawnCoin({2, 3}, false);
    session->OnItemClick(coin);
    RunFrames(90);
    EXPECT_FALSE(coin.IsCollected());
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_EQ(console.Matching("A bonus coin needs its visual as its first child.").size(), 1u);
}

TEST_F(CoinPickUpTest, TheEffectsBubbleInflatesThenBurstsIntoItsParticles) {
    Platform::GameObject* root = Platform::GameObject::Create("Effect");
    // The root stays inactive while it is put together, so that the handler starts only at the
    // SetActive(true) below, when its fields are all set.
    root->SetActive(false);
    Platform::GameObject* bubble = Platform::GameObject::Create("Bubble");
    bubble->GetTransform()->SetParent(root->GetTransform(), false);
    bubble->GetTransform()->SetLocalScale({0.5f, 0.25f, 1});
    bubble->SetActive(false);
    auto* particles = Platform::GameObject::Create("Burst")->AddComponent<Platform::ParticleSystem>();
    particles->GetTransform()->SetParent(root->GetTransform(), false);
    // Looping and play on awake are switched off, so particles that play can only have been
    // started by the handler.
    particles->SetLoop(false);
    particles->SetPlayOnAwake(false);
    auto* handler = root->AddComponent<CoinCollectAnimationHandler>();
    handler->Bubble_ = bubble->GetTransform();
    handler->ParticleTemplate_ = particles;
    handler->BubbleMaxScale_ = 2;
    handler->TweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(1);
    root->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(bubble->ActiveSelf());
    // The bounds lie just above the starting scale of 0.5 and 0.25. A bubble that jumped to its
    // end scale of 2 would fail here, as would particles started before the bubble has grown.
    EXPECT_LT(bubble->GetTransform()->LocalScale().x, 0.6f);
    EXPECT_LT(bubble->GetTransform()->LocalScale().y, 0.3f);
    EXPECT_FALSE(particles->IsPlaying());
    // Together with the first 2 frames this passes the tween's length of 1. The bubble is then
    // hidden but keeps its end scale, and the burst has taken over.
    RunFrames(62);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->GetTransform()->LocalScale().x, 2);
    EXPECT_TRUE(particles->IsPlaying());
}

// These tests only read settings, so they use the plain game fixture and start no session.
class CoinBehaviourAssetTest : public GameTests::GameTest {};

TEST_F(CoinBehaviourAssetTest, TheShippedStoreGivesTheCoinKeyItsBehaviour) {
    // Templates must be registered before the config loads: the particle is named in the asset by
    // its template, and a name the library does not know is refused.
    ZuvodoRazidav::Main::GameTemplates::Register();
    const auto config = Platform::SettingsAssets::Load<ZuvodoRazidav::Config::GameConfig>("GameConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->CustomCollectBehaviourStore(), nullptr);
    // The store hands out the base type, so the cast is the check that the key leads to a coin
    // behaviour. It gives null for another type as well as for no behaviour.
    const auto* coin = dynamic_cast<CoinCustomCollectBehaviour*>(config->CustomCollectBehaviourStore()->Resolve("coin"));
    ASSERT_NE(coin, nullptr) << "the coin key holds no coin behaviour";
    EXPECT_FLOAT_EQ(coin->Delay_, 0.6f);
    EXPECT_EQ(coin->CollectParticle_, Platform::PrefabLibrary::Find("Level/CollectParticle"));
    EXPECT_NE(coin->CollectParticle_, nullptr);
    EXPECT_NE(dynamic_cast<ZuvodoRazidav::Meta::Mushroom::MushroomCollectBehaviour*>(
                  config->CustomCollectBehaviourStore()->Resolve("mushroom")),
              nullptr);
}

TEST_F(CoinBehaviourAssetTest, AnAssetKeepsItsDefaultsAndRefusesWhatCannotWork) {
    // An empty object is valid and gives the defaults, a delay of 0.6 and no particle. An explicit
    // null for the particle is accepted too and means the same.
    const auto defaults = CoinCustomCollectBehaviour::FromJson(nlohmann::json::object());
    EXPECT_FLOAT_EQ(defaults->Delay_, 0.6f);
    EXPECT_EQ(defaults->CollectParticle_, nullptr);
    const auto read = CoinCustomCollectBehaviour::FromJson(nlohmann::json::parse(R"({"_Delay": 1.5, "_CollectParticle": null})"));
    EXPECT_FLOAT_EQ(read->Delay_, 1.5f);
    EXPECT_EQ(read->CollectParticle_, nullptr);
    // One case each for a value of the wrong type, a template that is not registered, and a
    // document that is no object. They must throw at reading and not later at a pick-up.
    const char* broken[] = {R"({"_Delay": "soon"})", R"({"_CollectParticle": "No/Such/Template"})", R"([1, 2])"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(CoinCustomCollectBehaviour::FromJson(nlohmann::json::parse(text)));
    }
}

TEST_F(CoinBehaviourAssetTest, TheStoreReadsEachKeyAsItsOwnTypeAndRefusesAnUnknownKey) {
    const auto config = ZuvodoRazidav::Config::GameConfig::FromJson(nlohmann::json::parse(R"({"_CustomCollectBehaviourStore":
        {"_Entries": [{"Key": "coin", "Behaviour": {"_Delay": 2}}, {"Key": "mushroom", "Behaviour": {}}]}})"));
    // Only refers into the config, which owns the store, so config has to stay alive as long as
    // store and the behaviours resolved from it are used.
    const auto& store = *config->CustomCollectBehaviourStore();
    const auto* coin = dynamic_cast<CoinCustomCollectBehaviour*>(store.Resolve("coin"));
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->Delay_, 2);
    EXPECT_NE(dynamic_cast<ZuvodoRazidav::Meta::Mushroom::MushroomCollectBehaviour*>(store.Resolve("mushroom")), nullptr);
    // Keys are matched with their case, so "Coin" is as unknown as "star". The failure comes while
    // the config is being read, not when the key is first resolved.
    for (const char* key : {"Coin", "star", ""}) {
        SCOPED_TRACE(key);
        nlohmann::json json = nlohmann::json::parse(R"({"_CustomCollectBehaviourStore": {"_Entries": [{"Behaviour": {}}]}})");
        // The template above has no key, so the key under test is the only thing that differs
        // between the runs.
        json["_CustomCollectBehaviourStore"]["_Entries"][0]["Key"] = key;
        EXPECT_THROW(ZuvodoRazidav::Config::GameConfig::FromJson(json), Platform::FormatException);
    }
}

}  // namespace
