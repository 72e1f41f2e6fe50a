/*
 * Checks which item ids GameSession::SelectItemsToRemove picks when a level is to lose some of its
 * collectibles. MakeLevel mixes collectibles with items of other types and a placement without
 * item data, and CollectibleIds gives the set the picks must come from. The minimum comes from the
 * shared config and the choice from the seeded PseudoRandom, so a test sets both before it calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/ingame/LevelItemsTest.h"
#include "game/ingame/session/GameSession.h"
#include "platform/lang/PseudoRandom.h"

namespace {

using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Session::GameSession;

// A level of `collectibles` collectible items (every third with a custom collect key) among
// decorations and custom items.
class ItemReductionTest : public GameTests::LevelItemsTest {
protected:
    // For 12 the level holds 8 plain items and 4 mushrooms (i = 2, 5, 8, 11), beside 12
    // decorations, 12 custom items, one extra and one placement with null item data.
    std::shared_ptr<LevelData> MakeLevel(int collectibles) {
        auto sprite = MakeSprite("S", 1, 1);
        auto plain = MakeItem("Plain", ItemType::Collectible, sprite);
        ItemData::Fields keyed;
        keyed.Sprite = sprite;
        keyed.CustomCollectKey = "mushroom";
        auto mushroom = std::make_shared<ItemData>("Mushroom", keyed);
        LevelData::Fields fields;
        fields.Id = "Reduced";
        for (int i = 0; i < collectibles; ++i) {
            fields.Items.push_back(Place(i % 3 == 2 ? mushroom : plain, {static_cast<float>(i), 0}));
            fields.Items.push_back(Place(MakeItem("Deco", ItemType::Visual, sprite), {0, 1}));
            fields.Items.push_back(Place(MakeItem("Coin", ItemType::Custom, sprite), {0, 2}));
        }
        fields.Items.push_back(Place(MakeItem("Fence", ItemType::Extra, sprite), {0, 3}));
        fields.Items.push_back(LevelItemData(nullptr, {0, 4}));
        return std::make_shared<LevelData>("Reduced", std::move(fields));
    }
    static std::set<std::string> CollectibleIds(const LevelData& level) {
        std::set<std::string> ids;
        // The placement without item data is part of the level, so the pointer is tested before
        // the type.
        for (const LevelItemData& item : level.Items())
            if (item.GetItemData() && item.GetItemData()->IsCollectible()) ids.insert(item.Id().ToString());
        return ids;
    }
};

TEST_F(ItemReductionTest, RemovesTheCountAmongCollectiblesOrNothingBelowTheMinimum) {
    struct Case {
        int count, minimum;
        std::size_t removed;
    };
    // What is left must not be below the minimum: 12 - 3 = 9 passes for 9 but not for 10, and 13
    // would leave -1, below 0. With 20 and -50 the remainder -8 is allowed, and the pick ends at
    // the 12 there are.
    const Case cases[] = {{3, 10, 0}, {3, 9, 3}, {0, 0, 0}, {-2, 0, 0}, {12, 0, 12}, {13, 0, 0}, {20, -50, 12}};
    auto level = MakeLevel(12);
    const std::set<std::string> collectibles = CollectibleIds(*level);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " with minimum " << c.minimum);
        Config().MinItemsAfterReduction_ = c.minimum;
        const auto removed = GameSession::SelectItemsToRemove(*level, c.count);
        EXPECT_EQ(removed.size(), c.removed);
        for (const std::string& id : removed) EXPECT_TRUE(collectibles.contains(id)) << id;
    }
    EXPECT_EQ(LogLines("[ItemReduction] Skipping: 12 - 3 = 9 would be below minimum 10").size(), 1u);
}

TEST_F(ItemReductionTest, ASeededRunChoosesTheSameItemsAndEveryCollectibleCanGo) {
    auto level = MakeLevel(12);
    Config().MinItemsAfterReduction_ = 0;
    Platform::PseudoRandom::SetSeedForTests(11);
    const auto first = GameSession::SelectItemsToRemove(*level, 4);
    Platform::PseudoRandom::SetSeedForTests(11);
    EXPECT_EQ(GameSession::SelectItemsToRemove(*level, 4), first);

    std::set<std::string> ever;
    // With an even choice of 4 out of 12, a given item is missed by all 60 runs with a chance of
    // (2/3)^60, about 3 in 100 billion.
    for (int run = 0; run < 60; ++run)
        for (const std::string& id : GameSession::SelectItemsToRemove(*level, 4)) ever.insert(id);
    EXPECT_EQ(ever, CollectibleIds(*level)) << "mushrooms among them";
}

}  // namespace
