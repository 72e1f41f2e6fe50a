/*
 * Checks what starting a session does with a level: which items it leaves out, whether it resumes
 * or replaces the saved record, how meta events may modify items, when the rating popup opens and
 * how a mirrored level is placed. The tests share one order: remote values first, then StartGame,
 * then edits to the stored progress, and last StartSession, which acts on all of these. Results
 * are read from the session, from the record it leaves in CurrentLevelSave and from the log, where
 * the session id marks the lines.
 */
#include "game/ingame/session/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ingame/session/LevelFlipHelper.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "platform/render/SpriteRenderer.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/Guid.h"
#include "platform/scene/FindObjects.h"

namespace {

using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::ItemType;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::LevelItemModification;
using ZuvodoRazidav::PersistentData::LevelSaveDataV2;

// A meta event that hands out fixed item modifications.
class ModifyingEvent : public ZuvodoRazidav::Meta::Interfaces::IMetaEvent,
                       public ZuvodoRazidav::Meta::Interfaces::IGameSessionModifier {
public:
    explicit ModifyingEvent(std::shared_ptr<const Modifications> modifications) : _modifications(std::move(modifications)) {}
    // The session argument is ignored and a null pointer is passed on as it is, so a test can also
    // have an event that has nothing to modify.
    std::shared_ptr<const Modifications> GetGameSessionModifier(GameSession*) override { return _modifications; }

private:
    std::shared_ptr<const Modifications> _modifications;
};

class GameSessionTest : public GameTests::SessionTest {
protected:
    void TearDown() override {
        // The list holds the addresses of events local to a test body, which are already destroyed
        // by now, so it is emptied before the base teardown can reach them.
        ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({});
        SessionTest::TearDown();
    }

    // Of the items the reduction removed, the ones the level counts: it may also take one of level
    // 1's mushrooms, which the switched-off seasonal event leaves out anyway.
    static std::size_t RemovedCountedItems(const LevelData& level, const std::vector<std::string>& removed) {
        // A removed id that belongs to an item with a custom collect adds nothing. With one id
        // removed the result is 1 for a plain item and 0 for a custom one, so the callers expect 5
        // or 6 items to be left. An item whose id matches must have item data, since it is read
        // without a null check.
        std::size_t counted = 0;
        for (const auto& item : level.Items())
            if (std::find(removed.begin(), removed.end(), item.Id().ToString()) != removed.end() &&
                !item.GetItemData()->HasCustomCollectBehaviour())
                ++counted;
        return counted;
    }

    // Level 1 with one more collectible whose collect is custom (a bonus coin's kind).
    static std::shared_ptr<LevelData> Level01WithCustomCollectible(SimpleGuid& customId) {
        const auto level = Level01();
        ItemData::Fields coinFields;
        coinFields.ItemType = ItemType::Collectible;
        coinFields.CustomCollectKey = "coin";
        const auto coin = std::make_shared<ItemData>("Coin", coinFields);
        // The id is new at each call and goes back through the parameter, so the caller can name
        // the coin in a stored record.
        customId = SimpleGuid(Platform::Guid::NewGuid());
        LevelData::Fields fields{"Level01", level->BackgroundSprite(), level->LevelEndImage(), level->Items(), false, true};
        // The coin goes behind level 1's own items, so the front of the list is still an ordinary
        // one. The level keeps the name level01, which lets a record stored under that name match
        // it.
        fields.Items.emplace_back(coin, Platform::Vector2{1, 1}, 9, false, customId, SimpleGuid(), false, 0.0f,
                                  Platform::Vector2{1, 1}, nullptr);
        return std::make_shared<LevelData>("level01", fields);
    }
    void StoreRecord(const std::string& levelName, std::vector<std::string> removed, float elapsed = 0) {
        // The fixed bundle name differs from the "level01" that a new record gets, so a record
        // wrongly kept would show. Store the record before StartSession, which decides from it
        // between a new and a resumed play.
        auto record = std::make_shared<LevelSaveDataV2>(levelName, "bundle");
        record->RemovedItemIds = std::move(removed);
        record->ElapsedTime = elapsed;
        Data().CurrentLevelSave.SetValue(record);
    }
};

TEST_F(GameSessionTest, ANewPlayReplacesAnotherLevelsRecordWithAFreshOne) {
    StartGame();
    // The level name, the bundle name, the removed id and the 40 seconds all differ from a fresh
    // record, so anything carried over into the new play fails one of the checks below.
    StoreRecord("level02", {"079e8fa3-091d-48a2-a7ab-d06c163dbdf2"}, 40);
    GameSession* session = StartSession(Level01());
    const auto& record = Data().CurrentLevelSave.Value();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->LevelName, "level01");
    EXPECT_EQ(record->LevelBundleName, "level01");
    EXPECT_TRUE(record->RemovedItemIds.empty());
    EXPECT_TRUE(record->CollectedLevelItemIds.empty());
    EXPECT_EQ(record->ElapsedTime, 0);
    EXPECT_EQ(session->CollectableCount(), 6);
    EXPECT_EQ(session->RemainingCollectables(), 6);
    EXPECT_EQ(LogLines("[level01#1] [ItemReduction] No items to remove (requested: 0)").size(), 1u)
        << "nothing is removed in the initial levels";
    EXPECT_EQ(LogLines("[level01#1] Starting game session. Bundle: ").size(), 1u);
    EXPECT_EQ(LogLines("[level01#1] Session started. ").size(), 1u);
    EXPECT_EQ(LogLines("Resumed: False, Elapsed: 0.0s").size(), 1u);
}

// Fault: the whole removed set was subtracted, so a removed collectible with a custom collect key,
// which was never counted, made the count one too low.
TEST_F(GameSessionTest, AResumedPlayKeepsItsRemovedItemsAndSubtractsOnlyCountedCollectibles) {
    SetRemoteValues({{"KIVO_level_settings", R"({"ItemReduction": 3})"}});
    StartGame();
    // Confirms that a reduction of 3 is in force. A new selection would ask for three items, so
    // finding just the two stored ids afterwards proves that none was made.
    ASSERT_EQ(ZuvodoRazidav::Main::Game::Config()->LevelItemReductionCount().Resolve(), 3);
    SimpleGuid customId;
    const auto level = Level01WithCustomCollectible(customId);
    const std::string firstStar = level->Items().front().Id().ToString();
    // Of the two stored ids only the star is among the six counted collectibles, so 6 - 1 = 5 is
    // expected; subtracting both would give 4.
    StoreRecord("level01", {customId.ToString(), firstStar}, 42.5f);
    // Index 3 is past the initial levels, so reduction would apply to a new play here and the
    // resumed record is the only reason that it does not.
    Data().CurrentLevel.SetValue(3);
    GameSession* session = StartSession(level);
    EXPECT_EQ(session->CollectableCount(), 5) << "six counted collectibles, one of them removed";
    EXPECT_EQ(session->RemainingCollectables(), 5);
    EXPECT_EQ(Data().CurrentLevelSave.Value()->RemovedItemIds, (std::vector<std::string>{customId.ToString(), firstStar}))
        << "the stored set stays, the custom item too";
    EXPECT_EQ(LogLines("[ItemReduction] Resuming level - using saved RemovedItemIds: 2").size(), 1u);
    EXPECT_EQ(LogLines("Resumed: True, Elapsed: 42.5s").size(), 1u);
}

TEST_F(GameSessionTest, TheFirstMetaEventToModifyAnItemWinsAndALaterOneIsLogged) {
    StartGame();
    const auto level = Level01();
    const SimpleGuid shared = level->Items()[0].Id();
    using Modifications = ZuvodoRazidav::Meta::Interfaces::IGameSessionModifier::Modifications;
    ModifyingEvent first(std::make_shared<Modifications>(Modifications{{shared, LevelItemModification(true, nullptr, nullptr)}}));
    // An event may answer with no modifications at all; the session has to pass over it and go on
    // to the next one.
    ModifyingEvent none(nullptr);
    ModifyingEvent second(std::make_shared<Modifications>(
        Modifications{{shared, LevelItemModification()}, {level->Items()[1].Id(), LevelItemModification()}}));
    // The events are registered by address, so they have to stay alive through StartSession.
    ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({&first, &none, &second});
    StartSession(level);
    EXPECT_EQ(console.Matching("Item " + shared.ToString() + " already modified by another meta event. Skipping modification.")
                  .size(),
              1u);
    // One clash in total: the shared id is named by two events, while the other item of the second
    // event is named once and passes without a message.
    EXPECT_EQ(console.Matching("already modified").size(), 1u);
}

TEST_F(GameSessionTest, TheRatingPopupOpensAtTheStartOfALevelWhereItIsDueOnlyOnce) {
    using Kivo::Systems::UISystem::UIAdmin;
    using ZuvodoRazidav::UI::ViewControllers::RateUsViewController;
    StartGame();
    // The stored index decides here, not the level's name: level 1's data is played at index 2,
    // and 2 is what RatedLevels remembers.
    Data().CurrentLevel.SetValue(2);
    StartSession(Level01());
    RunFrames(30);
    ASSERT_NE(UIAdmin::GetVisible<RateUsViewController>(), nullptr);
    EXPECT_EQ(Data().RatedLevels.Value(), std::vector<int>{2});
    // The popup is closed without an answer. Its index was already recorded when it was shown, so
    // even an unanswered popup is not offered again for that level.
    UIAdmin::Hide<RateUsViewController>();
    RunFrames(30);
    EXPECT_EQ(UIAdmin::GetVisible<RateUsViewController>(), nullptr);

    StartSession(Level01());  // the same level again
    // Thirty frames were enough for the first popup to appear, so finding none now means that it
    // is not coming, rather than that it is not there yet.
    RunFrames(30);
    EXPECT_EQ(UIAdmin::GetVisible<RateUsViewController>(), nullptr) << "asked once per level index";
}

TEST_F(GameSessionTest, ItemReductionLeavesTheInitialLevelsAloneAndTheArenaToItsSwitch) {
    SetRemoteValues({{"KIVO_level_settings", R"({"ItemReduction": 1, "EliteRoundsItemReduction": false})"}});
    StartGame();
    struct Case {
        const char* name;
        int levelIndex;
        bool arena;
        std::size_t removed;
        const char* line;
    };
    // The requested reduction is 1 throughout. Index 0 and the switched-off arena both log a
    // request of 0, so the exemption lowers the request itself; index 3 outside the arena keeps it
    // and loses one item.
    const Case cases[] = {
        {"an initial level", 0, false, 0, "No items to remove (requested: 0)"},
        {"a later level", 3, false, 1, "New level - selected 1 items to remove (requested: 1)"},
        {"the arena with its switch off", 3, true, 0, "No items to remove (requested: 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().CurrentLevel.SetValue(c.levelIndex);
        Data().EliteRoundsState.Edit([&c](auto& state) { state.IsActive = c.arena; });
        // Drops the record of the previous case. A level01 record left in place would make the
        // next start a resume, which reuses its removed ids instead of selecting anew.
        Data().CurrentLevelSave.SetValue(nullptr);
        const auto level = Level01();
        GameSession* session = StartSession(level);
        // This refers into the stored record, so it is used only until the next case replaces that
        // record.
        const std::vector<std::string>& removed = Data().CurrentLevelSave.Value()->RemovedItemIds;
        EXPECT_EQ(removed.size(), c.removed);
        const std::size_t counted = RemovedCountedItems(*level, removed);
        // The item taken may be one that the level does not count, so the expected size is not
        // simply 6 minus the number of removed ids: a counted item leaves 5, an uncounted one
        // leaves 6.
        EXPECT_EQ(session->Items().size(), 6 - counted);
        EXPECT_EQ(session->CollectableCount(), static_cast<int>(6 - counted));
        // The id is needed to find this case's line, as ids count up through the loop and two of
        // the cases log the same text.
        EXPECT_EQ(LogLines("[" + session->SessionId() + "] [ItemReduction] " + c.line).size(), 1u);
    }
}

TEST_F(GameSessionTest, TheArenaReducesItemsWhenItsSwitchIsOn) {
    // The arena switch is absent from these settings and the arena still loses an item, so the
    // reduction applies there unless the settings turn it off.
    SetRemoteValues({{"KIVO_level_settings", R"({"ItemReduction": 1})"}});
    StartGame();
    Data().CurrentLevel.SetValue(3);
    Data().EliteRoundsState.Edit([](auto& state) { state.IsActive = true; });
    const auto level = Level01();
    GameSession* session = StartSession(level);
    const std::vector<std::string>& removed = Data().CurrentLevelSave.Value()->RemovedItemIds;
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(session->Items().size(), 6 - RemovedCountedItems(*level, removed));
}

TEST_F(GameSessionTest, AMirroredLevelMirrorsTheBackgroundAndEveryItemKeepingTheIds) {
    StartGame();
    const auto source = Level01();
    // Level 1 itself is listed unflippable.
    LevelData::Fields fields{"Mirrored", source->BackgroundSprite(), source->LevelEndImage(), source->Items(), false, false};
    const auto level = std::make_shared<LevelData>("mirrored", fields);
    // The forced flip is switched on just before the start and reset just after it. The helper
    // keeps this state outside the session, so without the reset it would reach into later tests.
    ZuvodoRazidav::InGame::Session::LevelFlipHelper::Dev_ToggleLevelFlip();
    GameSession* session = StartSession(level);
    ZuvodoRazidav::InGame::Session::LevelFlipHelper::ResetForTests();
    EXPECT_EQ(LogLines("[mirrored#1] Level flip state: True").size(), 1u);
    ASSERT_EQ(session->Items().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& item = session->Items()[i];
        // Items are compared by position in the list, so the session has to keep the source order
        // as well as the ids. Saved records name items by id, and a changed id would no longer
        // match them.
        EXPECT_EQ(item.LevelItemData().Id(), level->Items()[i].Id());
        // The mirror axis is x = 0: an item placed at 2.5 has to stand at -2.5.
        EXPECT_FLOAT_EQ(item.SceneObject()->GetTransform()->Position().x, -level->Items()[i].Position().x);
    }
    auto backgrounds = Platform::FindObjectsOfType<Platform::SpriteRenderer>();
    // The background is found by its sprite among all the renderers in the scene. Its mirroring
    // shows in the renderer's flip flag, while that of the items shows in their positions.
    const auto background = std::find_if(backgrounds.begin(), backgrounds.end(), [&](Platform::SpriteRenderer* renderer) {
        return renderer->GetSprite() == level->BackgroundSprite();
    });
    ASSERT_NE(background, backgrounds.end());
    EXPECT_TRUE((*background)->FlipX());
    EXPECT_FALSE(session->IsLevelFlipped()) << "asked again at each read: the forcing is gone";
}

// A placement without item data would have stopped the level at its placing: it is left out,
// as counting the collectibles leaves it out, and the level plays.
TEST_F(GameSessionTest, APlacementWithoutItemDataIsLeftOut) {
    StartGame();
    const auto source = Level01();
    LevelData::Fields fields{"Level01", source->BackgroundSprite(), source->LevelEndImage(), source->Items(), false, true};
    // The empty placement comes after level 1's own items, so the six expected below are the same
    // as without it.
    fields.Items.emplace_back(nullptr, Platform::Vector2{0, 0});
    GameSession* session = StartSession(std::make_shared<LevelData>("level01", fields));
    EXPECT_EQ(session->Items().size(), 6u);
    EXPECT_EQ(session->CollectableCount(), 6);
    // Only the presence of the message is checked, so the number of times the placement is
    // reported stays open.
    EXPECT_FALSE(console.Matching("LevelItemData with null ItemData found in LevelData").empty());
}

}  // namespace
