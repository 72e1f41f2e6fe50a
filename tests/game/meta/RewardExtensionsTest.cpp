#include "game/meta/RewardExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardExtensions;
using ZuvodoRazidav::Meta::RewardType;

Reward Coins(int value, SkillType skill = SkillType::Hint) { return {RewardType::Coin, skill, value}; }
Reward Skill(SkillType skill, int value) { return {RewardType::Skill, skill, value}; }

TEST(RewardExtensionsTest, MergingSumsEachKindInTheOrderItFirstAppears) {
    struct Case {
        const char* name;
        std::vector<Reward> given;
        std::vector<Reward> merged;
    };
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
        ASSERT_EQ(merged.size(), c.merged.size()) << c.name;
        for (size_t i = 0; i < merged.size(); ++i) {
            EXPECT_EQ(merged[i].Type, c.merged[i].Type) << c.name << " " << i;
            EXPECT_EQ(merged[i].Value, c.merged[i].Value) << c.name << " " << i;
            if (merged[i].Type == RewardType::Skill) {
                EXPECT_EQ(merged[i].Skill, c.merged[i].Skill) << c.name << " " << i;
            }
        }
    }
}

}  // namespace
