/*
 * Checks when a level is shown mirrored and how one placement is mirrored. ShouldFlipLevel draws
 * on the config switch, the elite rounds state in the persistent data and a developer flag, which
 * the tests set through Config, Arena and Dev_ToggleLevelFlip. A level marked or listed as
 * unflippable stays plain whatever those say. CreateFlippedItemData is checked on its own, with a
 * single placement.
 */
#include "game/ingame/session/LevelFlipHelper.h"

#include <gtest/gtest.h>

#include "game/ingame/LevelItemsTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"

namespace {

using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Session::LevelFlipHelper;
using ZuvodoRazidav::Main::Game;

class LevelFlipHelperTest : public GameTests::LevelItemsTest {
protected:
    void SetUp() override {
        LevelItemsTest::SetUp();
        Game::SetPersistentDataHandler(std::make_shared<ZuvodoRazidav::PersistentData::PersistentDataHandler>());
    }
    // Undone in reverse: the handler goes before the base fixture it was installed on top of.
    void TearDown() override {
        Game::SetPersistentDataHandler(nullptr);
        LevelItemsTest::TearDown();
    }
    static std::shared_ptr<LevelData> Level(std::string id, bool unflippable = false) {
        LevelData::Fields fields;
        fields.Id = id;
        fields.Unflippable = unflippable;
        return std::make_shared<LevelData>(id, std::move(fields));
    }
    // Both fields are written on each call, so nothing of an earlier case stays in the state.
    static void Arena(bool active, Kivo::Core::Types::Optional::OptionalValue<bool> flipLevel) {
        Game::PersistentDataHandler()->EliteRoundsState.Edit([&](auto& state) {
            state.IsActive = active;
            state.FlipLevel = flipLevel;
        });
    }
};

TEST_F(LevelFlipHelperTest, OnlyTheArenaMirrorsAndOnlyWhenItsRemoteSwitchAndPassAskForIt) {
    using Flip = Kivo::Core::Types::Optional::OptionalValue<bool>;
    struct Case {
        const char* name;
        bool switchOn, arenaActive;
        Flip flipLevel;
        bool mirrored;
    };
    // Switch and arena must both be on. The pass then has three values, of which only an explicit
    // false shows the level plain; unset counts as mirrored. The first and last rows each miss
    // just one condition.
    const Case cases[] = {
        {"normal levels never", true, false, Flip(true), false},
        {"arena, pass unset", true, true, Flip(), true},
        {"arena, pass mirrored", true, true, Flip(true), true},
        {"arena, pass plain", true, true, Flip(false), false},
        {"arena, switch off", false, true, Flip(true), false},
    };
    auto level = Level("Level07");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().EliteRoundsFlipLevel_ = c.switchOn;
        Arena(c.arenaActive, c.flipLevel);
        EXPECT_EQ(LevelFlipHelper::ShouldFlipLevel(*level), c.mirrored);
    }
}

TEST_F(LevelFlipHelperTest, UnflippableLevelsStayPlainEvenWhenForced) {
    Arena(true, {});
    auto listed = std::make_shared<ZuvodoRazidav::Config::LevelReference>();
    // Written in upper case on purpose: the listing has to match the id "Level07" without regard
    // to case.
    listed->Initialize("LEVEL07");
    Config().LevelConfig()->UnFlippableLevels_.push_back(listed);
    // With the flip forced, only the unflippable checks can keep a level plain. They come before
    // the flag is looked at, which is why the forced message appears once, for Level08, and not
    // three times.
    LevelFlipHelper::Dev_ToggleLevelFlip();

    EXPECT_FALSE(LevelFlipHelper::ShouldFlipLevel(*Level("Marked", true)));
    EXPECT_FALSE(LevelFlipHelper::ShouldFlipLevel(*Level("Level07"))) << "listed under another case";
    EXPECT_TRUE(LevelFlipHelper::ShouldFlipLevel(*Level("Level08")));
    EXPECT_EQ(LogLines("Level 'Marked' is marked as unflippable.").size(), 1u);
    EXPECT_EQ(LogLines("Level 'Level07' is listed as unflippable in LevelConfig.").size(), 1u);
    EXPECT_EQ(LogLines("Level flip forced by debug flag.").size(), 1u);
}

TEST_F(LevelFlipHelperTest, TheDeveloperSwitchTogglesAndSaysSo) {
    // With the arena inactive nothing but the developer flag can mirror the level, so the results
    // show the flag alone.
    Arena(false, {});
    // A pending enable: the panel records the messages.
    Kivo::Core::DevPanel::DevPanelAdmin::Enable();
    // The shipped settings list the first level as unflippable, so another one.
    auto level = Level("Level04");
    LevelFlipHelper::Dev_ToggleLevelFlip();
    EXPECT_TRUE(LevelFlipHelper::ShouldFlipLevel(*level));
    LevelFlipHelper::Dev_ToggleLevelFlip();
    EXPECT_FALSE(LevelFlipHelper::ShouldFlipLevel(*level));
    const auto& messages = Kivo::Core::DevPanel::DevPanelAdmin::Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Content, "Force level flip: ON");
    EXPECT_EQ(messages[1].Content, "Force level flip: OFF");
}

TEST_F(LevelFlipHelperTest, AFlippedPlacementMirrorsAboutTheVerticalAxis) {
    auto sprite = MakeSprite("Hat", 1, 1);
    // Position, rotation, flip, scale and the child id all differ from their plain values, so a
    // field that is dropped or wrongly mirrored shows up.
    const LevelItemData original(MakeItem("Hat", ItemType::Collectible, sprite), {3, -4}, 6, true,
                                 LevelItemData::SimpleGuid::New(), LevelItemData::SimpleGuid::New(), true, 25, {2, 3},
                                 sprite);
    const LevelItemData flipped = LevelFlipHelper::CreateFlippedItemData(original);
    EXPECT_EQ(flipped.Id(), original.Id());
    EXPECT_EQ(flipped.GetItemData(), original.GetItemData());
    // Mirroring about x = 0 negates x and the sense of rotation, 25 to -25, and toggles the flip
    // mark. Height, scale and sorting are untouched by it.
    EXPECT_EQ(flipped.Position(), Platform::Vector2(-3, -4));
    EXPECT_EQ(flipped.Rotation(), -25);
    EXPECT_FALSE(flipped.IsFlipped()) << "an item marked flipped shows plain";
    EXPECT_EQ(flipped.SortingOrder(), 6);
    EXPECT_TRUE(flipped.OverrideSorting());
    EXPECT_EQ(flipped.Scale(), Platform::Vector2(2, 3));
    EXPECT_EQ(flipped.OverrideSprite(), sprite);
    // The child id is not carried over; the result holds a default one.
    EXPECT_EQ(flipped.ChildItemId(), LevelItemData::SimpleGuid());
    // Mirroring the result again toggles the mark back to flipped.
    EXPECT_TRUE(LevelFlipHelper::CreateFlippedItemData(flipped).IsFlipped());
}

}  // namespace
