/*
 * Checks that merging rewards groups them by kind, sums each group's values and keeps the groups
 * in first-seen order. The first test compares the merged fields selectively, the second compares
 * whole rewards including the skill field of coins, and the third pins down what happens at the
 * limits of int. Two small builders keep the tables short.
 */
#include "game/meta/RewardExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/object/Exceptions.h"

namespace {

using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardExtensions;
using ZuvodoRazidav::Meta::RewardType;

// The skill argument exists to give coins a field that merging has to ignore. Its default, Hint,
// is also what a merged coin group carries, so Coins(n) doubles as the expected result.
Reward Coins(int value, SkillType skill = SkillType::Hint) { return {RewardType::Coin, skill, value}; }
Reward Skill(SkillType skill, int value) { return {RewardType::Skill, skill, value}; }

// Covers grouping and order. A skill's kind is its type plus its skill, while a coin's kind is its
// type alone.
TEST(RewardExtensionsTest, MergingSumsEachKindInTheOrderItFirstAppears) {
    struct Case {
        const char* name;
        std::vector<Reward> given;
        std::vector<Reward> merged;
    };
    // In the last case Compass comes first with 1 and returns at the end with 4; the sum 5 stays
    // in first place and is not moved to where the last part was found. An empty input gives an
    // empty result.
    const std::vector<Case> cases{
        {"empty", {}, {}},
        {"coins of any skill field are one kind",
         {Coins(10), Coins(20, SkillType::Compass), Coins(5)},
         {Coins(35)}},
        {"each skill is its own kind, first seen first",
         {Skill(SkillType::Compass, 1), Coins(3), Skill(SkillType::Hint, 2), Skill(SkillType::Compass, 4)},
         {Skill(SkillType::Compass, 5), Coins(3), Skill(SkillType::Hint, 2)}},
    };
    for (const Case& c : cases) {
        const std::vector<Reward> merged = RewardExtensions::MergeRewards(c.given);
        // Stops on a size mismatch, as the loop indexes both vectors with the same i.
        ASSERT_EQ(merged.size(), c.merged.size()) << c.name;
        for (size_t i = 0; i < merged.size(); ++i) {
            EXPECT_EQ(merged[i].Type, c.merged[i].Type) << c.name << " " << i;
            EXPECT_EQ(merged[i].Value, c.merged[i].Value) << c.name << " " << i;
            // The skill field is compared for skills alone here; what a coin group carries in it
            // is settled by the next test.
            if (merged[i].Type == RewardType::Skill) {
                EXPECT_EQ(merged[i].Skill, c.merged[i].Skill) << c.name << " " << i;
            }
        }
    }
}

// The merged rewards as they must read, field by field (a coin group comes out with skill Hint).
TEST(RewardExtensionsTest, MergedRewardsCarryTheGroupKeyAndTheSum) {
    struct Case {
        const char* name;
        std::vector<Reward> given;
        std::vector<Reward> merged;
    };
    // In the first case the coins give 50 + 25 = 75 and the hints 2 + 1 = 3, each at its first
    // position. A single Compass coin still comes out keyed as Hint, so even a group of one is
    // rebuilt. A sum of zero keeps its entry, and negative values are added like others: -5 + 8 =
    // 3.
    const std::vector<Case> cases{
        {"the designers' example",
         {Coins(50), Skill(SkillType::Hint, 2), Coins(25), Skill(SkillType::Compass, 1), Skill(SkillType::Hint, 1)},
         {Coins(75), Skill(SkillType::Hint, 3), Skill(SkillType::Compass, 1)}},
        {"coins keyed as hint whatever their skill field",
         {Coins(10, SkillType::Compass), Coins(5, SkillType::Hint)},
         {Coins(15)}},
        {"a lone coin with a compass field", {Coins(4, SkillType::Compass)}, {Coins(4)}},
        {"first-seen order", {Skill(SkillType::Compass, 1), Coins(5), Skill(SkillType::Compass, 2)},
         {Skill(SkillType::Compass, 3), Coins(5)}},
        {"zero values stay", {Coins(0)}, {Coins(0)}},
        {"negative values sum", {Coins(-5), Coins(8)}, {Coins(3)}},
    };
    // Compares whole vectors, so order, type, value and skill field must agree at once.
    for (const Case& c : cases) EXPECT_EQ(RewardExtensions::MergeRewards(c.given), c.merged) << c.name;
}

// The sum must neither wrap nor clamp. One step past either end throws, for coins and skills
// alike, while a sum landing exactly on INT_MAX is still valid.
TEST(RewardExtensionsTest, ASumBeyondTheIntRangeIsAnOverflowError) {
    EXPECT_THROW(RewardExtensions::MergeRewards({Coins(INT_MAX), Coins(1)}), Platform::OverflowException);
    EXPECT_THROW(RewardExtensions::MergeRewards({Skill(SkillType::Hint, INT_MIN), Skill(SkillType::Hint, -1)}),
                 Platform::OverflowException);
    EXPECT_EQ(RewardExtensions::MergeRewards({Coins(INT_MAX - 1), Coins(1)}), std::vector<Reward>{Coins(INT_MAX)});
}

}  // namespace
