/*
 * Checks the reward value type: equality and hash, the coin factory, the display text and the
 * analytics currency. The first three need no game and run as plain tests, while the currency
 * lookup reports unknown types through the assertion log and so runs in a game fixture. A reward
 * with an undefined type is shared by the text and currency tests, which expect different
 * reactions to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "game/GameTest.h"
#include "game/analytics/CurrencyType.h"
#include "game/meta/Reward.h"
#include "kivo/core/logging/KivoAssert.h"
#include "platform/object/Exceptions.h"

namespace RewardTests {

using ZuvodoRazidav::Analytics::CurrencyType;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;

// The type value 7 names no known kind. It also reappears in the assertion text checked at the
// end, so the two must change together.
const Reward Unknown{static_cast<RewardType>(7), SkillType::Hint, 1};

// Equality looks at the raw fields. Two coin rewards that differ in the skill field are unequal
// here, even though the text and currency tests treat them alike.
TEST(RewardTest, EqualityAndHashCountTypeValueAndSkill) {
    struct Case {
        const char* name;
        Reward a, b;
        bool equal;
    };
    const std::vector<Case> cases{
        {"same coins", Reward::Coins(5), {RewardType::Coin, SkillType::Hint, 5}, true},
        {"coins differing in the skill field", Reward::Coins(5), {RewardType::Coin, SkillType::Compass, 5}, false},
        {"coins differing in value", Reward::Coins(5), Reward::Coins(6), false},
        {"a skill against coins of the same value", {RewardType::Skill, SkillType::Hint, 5}, Reward::Coins(5), false},
        {"two skills", {RewardType::Skill, SkillType::Hint, 2}, {RewardType::Skill, SkillType::Compass, 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
        // Equal rewards must hash alike for hashed containers to work. Unequal ones may collide,
        // so nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(std::hash<Reward>{}(c.a), std::hash<Reward>{}(c.b)) << c.name;
        }
    }
    // The hash spreads rewards that differ in one field only.
    const std::unordered_set<Reward> set{Reward::Coins(1), {RewardType::Coin, SkillType::Compass, 1},
                                         {RewardType::Skill, SkillType::Hint, 1}, Reward::Coins(2)};
    // Each entry differs from Coins(1) in one field, and none may be dropped as a duplicate.
    EXPECT_EQ(set.size(), 4u);
}

// The skill field has to be Hint and not arbitrary, because equality counts it. Zero is accepted
// like any other value.
TEST(RewardTest, CoinsIsACoinRewardWithTheHintSkillField) {
    for (int value : {0, 100}) {
        const Reward coins = Reward::Coins(value);
        EXPECT_EQ(coins.Type, RewardType::Coin);
        EXPECT_EQ(coins.Skill, SkillType::Hint);
        EXPECT_EQ(coins.Value, value);
    }
}

// A coin reads "Coin" whatever its skill field says; a skill reward reads as the name of its
// skill, not as "Skill".
TEST(RewardTest, TextNamesTheKindAndTheValue) {
    const std::vector<std::pair<Reward, std::string>> cases{
        {Reward::Coins(100), "Coin (100)"},
        {{RewardType::Coin, SkillType::Compass, 7}, "Coin (7)"},
        {{RewardType::Skill, SkillType::Compass, 2}, "Compass (2)"},
        {{RewardType::Skill, SkillType::Hint, 3}, "Hint (3)"},
    };
    for (const auto& [reward, text] : cases) EXPECT_EQ(reward.ToString(), text);
    // The text has no fallback for an unknown type and throws, whereas the currency lookup below
    // returns a value.
    EXPECT_THROW(Unknown.ToString(), Platform::ArgumentOutOfRangeException);
}

// A suite of its own, because googletest does not allow TEST and TEST_F to share one suite name.
class RewardCurrencyTest : public GameTests::GameTest {};

TEST_F(RewardCurrencyTest, CurrencyFollowsTheKindAndAnUnknownTypeAssertsAndGivesInvalid) {
    EXPECT_EQ(Reward::Coins(3).AnalyticsCurrencyString(), CurrencyType::Coin);
    EXPECT_EQ((Reward{RewardType::Coin, SkillType::Compass, 3}).AnalyticsCurrencyString(), CurrencyType::Coin);
    EXPECT_EQ((Reward{RewardType::Skill, SkillType::Hint, 1}).AnalyticsCurrencyString(), CurrencyType::Hint);
    EXPECT_EQ((Reward{RewardType::Skill, SkillType::Compass, 1}).AnalyticsCurrencyString(), CurrencyType::Compass);
    // The known kinds must leave no such assertion behind. This has to be checked before the
    // unknown reward is asked, since that adds the very text looked for.
    EXPECT_THAT(Kivo::Core::Logging::KivoAssert::AssertionEntriesDescription(),
                testing::Not(testing::HasSubstr("Unknown reward type")));

    // An unknown type is survivable here: the caller gets Invalid, and the assertion entry records
    // the numeric type.
    EXPECT_EQ(Unknown.AnalyticsCurrencyString(), CurrencyType::Invalid);
    EXPECT_THAT(Kivo::Core::Logging::KivoAssert::AssertionEntriesDescription(),
                testing::HasSubstr("Unknown reward type: 7."));
}

}  // namespace RewardTests
