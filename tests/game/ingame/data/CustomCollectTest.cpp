#include <gtest/gtest.h>

#include <memory>

#include "game/ModelTest.h"
#include "game/ingame/data/CustomCollectBehaviourStore.h"
#include "game/ingame/data/CustomCollectKeys.h"
#include "platform/scene/GameObject.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::InGame::Data;

class CountingBehaviour : public ItemCustomCollectBehaviour {
public:
    using ItemCustomCollectBehaviour::ItemCustomCollectBehaviour;
    int collects = 0;
    Platform::GameObject* lastObject = nullptr;

protected:
    // Finishes at once, so the caller's task can be checked without running frames.
    Platform::Task<> OnCollect(ZuvodoRazidav::InGame::Session::GameSession*, Platform::GameObject* item) override {
        ++collects;
        lastObject = item;
        return Platform::Task<>::CompletedTask();
    }
};

class CustomCollectTest : public ModelTest {};

TEST_F(CustomCollectTest, ResolveMatchesTheKeyExactly) {
    auto coin = std::make_shared<CountingBehaviour>("CoinBehaviour");
    auto mushroom = std::make_shared<CountingBehaviour>("MushroomBehaviour");
    CustomCollectBehaviourStore store;
    // The last entry repeats the key of the first with another behaviour; the lookup must return
    // the first match.
    store.Entries_ = {{std::string(CustomCollectKeys::Coin), coin}, {std::string(CustomCollectKeys::Mushroom), mushroom},
                      {"coin", mushroom}};
    EXPECT_EQ(store.Resolve("coin"), coin.get());
    EXPECT_EQ(store.Resolve("mushroom"), mushroom.get());
    // Differing case and an empty key find nothing, and an empty store answers null as well.
    EXPECT_EQ(store.Resolve("Coin"), nullptr);
    EXPECT_EQ(store.Resolve(""), nullptr);
    EXPECT_EQ(CustomCollectBehaviourStore().Resolve("coin"), nullptr);
}

TEST_F(CustomCollectTest, CollectRunsTheBehavioursOwnCollect) {
    CountingBehaviour behaviour("CoinBehaviour");
    Platform::GameObject* item = Platform::GameObject::Create("Coin");
    // The session may be null here because the counting behaviour never uses it.
    const Platform::Task<> done = behaviour.Collect(nullptr, item);  // no sound, no vibration set
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(behaviour.collects, 1);
    EXPECT_EQ(behaviour.lastObject, item);
}

}  // namespace
}  // namespace GameTests
