// The stored state of a skill: what a new player owns, the stored text, the use states and the
// spending of one use.

#include <gtest/gtest.h>

#include <string>

#include "support/ConsoleCapture.h"
#include "game/StoredValuesTest.h"
#include "game/ingame/skill/SkillState.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using ZuvodoRazidav::InGame::Skill::SkillState;
using ZuvodoRazidav::InGame::Skill::SkillStateExtensions;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::PersistentData::PersistentDataHandler;
using UseState = SkillState::UseState;

class SkillStateTest : public GameTests::StoredValuesTest {};

TEST_F(SkillStateTest, ANewPlayerOwnsTheInitialUsesOfBothSkillsLockedAndTheStateIsStoredAsIndentedJson) {
    PersistentDataHandler& data = MakeHandler();
    // Both skills start alike: three uses in stock, yet CanUse is false because the lock outweighs
    // the count.
    for (auto* stored : {&data.HintState, &data.CompassState}) {
        EXPECT_EQ(stored->Value().Count, 3);
        EXPECT_EQ(stored->Value().GetUseState(), UseState::Locked);
        EXPECT_FALSE(stored->Value().CanUse());
    }
    EXPECT_EQ(data.CompassState.Value().SkillType, SkillType::Compass);

    SkillState state(SkillType::Hint);
    // Unlock leaves the object it is called on unchanged, so its result has to be assigned.
    state = state.Unlock();
    data.HintState.SetValue(state);
    // The text is compared character by character, so the two-space indent, the order of the keys
    // and the type written as a number are all part of the check.
    EXPECT_EQ(Platform::PlayerPrefs::GetString("hint_skill_state"),
              "{\n  \"SkillType\": 0,\n  \"Count\": 3,\n  \"IsUnlocked\": true\n}");
}

TEST_F(SkillStateTest, UseStateFollowsTheUnlockAndTheCount) {
    struct Case {
        bool unlocked;
        int count;
        UseState state;
        bool canUse;
    };
    // The lock comes first, so five uses are still Locked. Once unlocked, a count of 0 or below is
    // NotAvailable, and 2 can be used.
    for (const Case& c : {Case{false, 5, UseState::Locked, false}, Case{true, 0, UseState::NotAvailable, false},
                          Case{true, -1, UseState::NotAvailable, false}, Case{true, 2, UseState::Available, true}}) {
        SkillState state(SkillType::Compass);
        state.IsUnlocked = c.unlocked;
        state.Count = c.count;
        EXPECT_EQ(state.GetUseState(), c.state) << c.unlocked << " " << c.count;
        EXPECT_EQ(state.CanUse(), c.canUse) << c.unlocked << " " << c.count;
    }
    const SkillState locked(SkillType::Hint);
    EXPECT_TRUE(locked.Unlock().IsUnlocked);
    EXPECT_FALSE(locked.IsUnlocked) << "Unlock returns a copy";
}

TEST_F(SkillStateTest, SpendingTakesOneUseNeverBelowZeroAndNothingInTheInitialLevels) {
    struct Case {
        int level;
        int count;
        int expected;
        int changes;
        bool logsError;
    };
    // At level 0 nothing is spent and no change is raised. At level 3 a count of 2 becomes 1; a
    // count of 0 would become -1, which is logged as an error and stored as 0, still raising one
    // change.
    for (const Case& c : {Case{0, 2, 2, 0, false}, Case{3, 2, 1, 1, false}, Case{3, 0, 0, 1, true}}) {
        PersistentDataHandler& data = MakeHandler();
        data.CurrentLevel.SetValue(c.level);
        // The count is set before the listener is added, so that changes holds only what the
        // spending raises.
        SkillStateExtensions::SetCount(data.HintState, c.count);
        int changes = 0;
        data.HintState.ValueChanged.Add([&changes](SkillState) { ++changes; });
        Testing::ConsoleCapture console;
        SkillStateExtensions::TryDecreasePersistent(data.HintState);
        EXPECT_EQ(data.HintState.Value().Count, c.expected) << c.level << " " << c.count;
        EXPECT_EQ(changes, c.changes) << "stored again also when unchanged, never in the initial levels";
        EXPECT_EQ(console.Matching("SkillState count is negative: -1").size(), c.logsError ? 1u : 0u);
    }
}

// The amount is not subtracted: from a new player's three uses, a change of -3 leaves 3 - 1 = 2
// and not 0.
TEST_F(SkillStateTest, AChangeOfMinusThreeSpendsExactlyOneUse) {
    PersistentDataHandler& data = MakeHandler();
    data.CurrentLevel.SetValue(3);
    data.ChangeSkill(SkillType::Hint, -3, "use");
    EXPECT_EQ(data.HintState.Value().Count, 2);
}

}  // namespace
