/*
 * Plays a real session by tapping items through OnItemClick and compares three records of the
 * result: the remaining count, the saved record and the counts raised by OnItemCollected. Start
 * builds the session and subscribes to that event, and the count is raised when an item lands, not
 * when it is tapped. The tests go through ordinary and custom collects, the periodic consistency
 * check, resuming from a damaged record, focus loss and the timed bonus coin. Frames stand for
 * time at 60 per second, so every wait is chosen against an interval in the session. Level,
 * settings and saved data must be prepared before Start wherever the session reads them while it
 * is being built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/data/CustomCollectBehaviourStore.h"
#include "game/ingame/data/ItemCustomCollectBehaviour.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "platform/lang/Guid.h"
#include "platform/scene/FindObjects.h"
#include "platform/ui/GraphicRaycaster.h"

namespace {

using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::ItemType;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::PersistentData::LevelSaveDataV2;

// A custom collect that only counts its calls.
class CountingBehaviour : public ZuvodoRazidav::InGame::Data::ItemCustomCollectBehaviour {
public:
    using ItemCustomCollectBehaviour::ItemCustomCollectBehaviour;
    int collects = 0;

protected:
    Platform::Task<> OnCollect(GameSession*, Platform::GameObject*) override {
        ++collects;
        // Nothing is awaited, but the co_return is what makes this function a coroutine and gives
        // it a task to return.
        co_return;
    }
};

// Disables the items it is given, for one session.
class DisablingEvent : public ZuvodoRazidav::Meta::Interfaces::IMetaEvent,
                       public ZuvodoRazidav::Meta::Interfaces::IGameSessionModifier {
public:
    std::vector<SimpleGuid> disabled;
    // A new map is built from the list on each call, so disabled must be filled before the session
    // asks for it.
    std::shared_ptr<const Modifications> GetGameSessionModifier(GameSession*) override {
        auto modifications = std::make_shared<Modifications>();
        for (const SimpleGuid& id : disabled) modifications->emplace(id, ZuvodoRazidav::InGame::Session::LevelItemModification(true, nullptr, nullptr));
        return modifications;
    }
};

class CollectTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        Data().CurrentLevel.SetValue(3);  // past the initial levels: collects are stored
    }
    void TearDown() override {
        // The list may still hold the address of an event that was local to a test body, so it is
        // emptied before anything else is torn down.
        ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({});
        SessionTest::TearDown();
    }

    GameSession* Start(std::shared_ptr<LevelData> level = Level01()) {
        session = StartSession(std::move(level));
        // Subscribed before any frame runs, so no landing is missed. The counts are never cleared,
        // so a second Start in one test would add to the first one's.
        session->OnItemCollected.Add([this](int count) { collectedCounts.push_back(count); });
        RunFrames(2);
        return session;
    }
    // Refers into the session's own list, which grows and shrinks with bonus coins. Copy the
    // instance if it must outlast such a change.
    const ItemInstance& Item(std::size_t index) const { return session->Items()[index]; }
    std::shared_ptr<LevelSaveDataV2> Record() { return Data().CurrentLevelSave.Value(); }
    // Also false when the session has no gameplay screen.
    bool ScreenInteractable() {
        auto* screen = session->GameplayViewController();
        return screen && screen->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled();
    }
    // Level 1 with a collectible bonus coin at (1, 1); the coin's kind has a custom collect key.
    std::shared_ptr<LevelData> Level01WithCoin() {
        const auto level = Level01();
        ItemData::Fields coinFields;
        // The coin borrows the sprite of the level's first item, so the level must have at least
        // one.
        coinFields.Sprite = level->Items().front().GetItemData()->Sprite();
        coinFields.ItemType = ItemType::Custom;
        coinFields.CustomCollectKey = "coin";
        coinKind = std::make_shared<ItemData>("Coin", coinFields);
        // The identifier is new on each call and is kept, so that tests can look for it in the
        // record.
        coinId = SimpleGuid(Platform::Guid::NewGuid());
        // The fields hold their own copy of the item list, so adding the coin leaves the shared
        // level unchanged.
        LevelData::Fields fields{"Level01", level->BackgroundSprite(), level->LevelEndImage(), level->Items(), false, true};
        fields.Items.emplace_back(coinKind, Platform::Vector2{1, 1}, 9, false, coinId, SimpleGuid(), false, 0.0f,
                                  Platform::Vector2{1, 1}, nullptr);
        return std::make_shared<LevelData>("level01", fields);
    }

    GameSession* session = nullptr;
    std::vector<int> collectedCounts;
    std::shared_ptr<ItemData> coinKind;
    SimpleGuid coinId;
};

TEST_F(CollectTest, ADefaultCollectFliesCountsAndStoresTheItemAndTheLastOneSucceeds) {
    Start();
    ASSERT_EQ(session->Items().size(), 6u);
    // Together with the two frames from Start this is about 1.53 s of play, which the record must
    // store as 1.
    RunFrames(90);  // 1.5 s of play
    // A copy, so that the same item can be compared after the session has handled the tap.
    const ItemInstance first = Item(0);
    session->OnItemClick(first);
    EXPECT_TRUE(first.IsCollected()) << "the object goes at the tap; its copy flies";
    EXPECT_EQ(session->RemainingCollectables(), 5);
    const auto record = Record();
    ASSERT_EQ(record->CollectedLevelItemIds, std::vector<std::string>{first.LevelItemData().Id().ToString()});
    EXPECT_EQ(record->CollectedItemDataNames, std::vector<std::string>{first.ItemData()->Name()});
    ASSERT_TRUE(record->ItemCollectionTimes.has_value());
    // Starts at a value no collect time can have, so a lookup that leaves it untouched cannot pass
    // as a result.
    int seconds = -1;
    ASSERT_TRUE(record->ItemCollectionTimes->TryGetValue(first.LevelItemData().Id().ToString(), seconds));
    EXPECT_EQ(seconds, 1) << "whole seconds of play, toward zero";
    EXPECT_EQ(Data().TotalItemsCollected.Value(), 1);
    EXPECT_TRUE(collectedCounts.empty()) << "raised when the flight lands";
    RunFrames(120);
    EXPECT_EQ(collectedCounts, std::vector<int>{1});

    // Four more items with time to land after each one, which leaves a single collectible for the
    // tap that ends the level.
    for (std::size_t i = 1; i < 5; ++i) {
        session->OnItemClick(Item(i));
        RunFrames(120);
    }
    EXPECT_TRUE(ScreenInteractable());
    session->OnItemClick(Item(5));
    EXPECT_FALSE(ScreenInteractable()) << "the screen goes non-interactable at the last tap";
    EXPECT_FALSE(session->LevelSuccessCalled()) << "success waits for the last flight";
    RunFramesSettled(120);
    EXPECT_EQ(collectedCounts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(session->LevelSuccessCalled());
    // Success clears the stored record, so Record() must not be dereferenced from here on.
    EXPECT_EQ(Record(), nullptr);
    EXPECT_EQ(LogLines("Level complete. Collected: 6/6, ").size(), 1u);
    EXPECT_EQ(console.Matching("Level state mismatch").size(), 0u);
    EXPECT_EQ(console.Matching("LevelSuccess already called").size(), 0u);
}

TEST_F(CollectTest, InTheInitialLevelsCollectsPlayButNothingIsStored) {
    // Replaces the 3 from SetUp and has to come before Start, so that the whole session runs as an
    // initial level.
    Data().CurrentLevel.SetValue(0);
    Start();
    session->OnItemClick(Item(0));
    EXPECT_EQ(session->RemainingCollectables(), 5);
    EXPECT_TRUE(Record()->CollectedLevelItemIds.empty());
    // Passes whether the times are absent or present but empty, since both mean that nothing was
    // stored.
    EXPECT_FALSE(Record()->ItemCollectionTimes.has_value() && Record()->ItemCollectionTimes->Count() > 0);
}

TEST_F(CollectTest, ACustomItemGoesToItsBehaviourAndIsStoredWithoutCounting) {
    Start(Level01WithCoin());
    // The coin is searched by its kind, so its place in the list does not matter. The iterator is
    // used for all three taps below and relies on the list not changing in between.
    const auto coin = std::find_if(session->Items().begin(), session->Items().end(),
                                   [this](const ItemInstance& item) { return item.ItemData() == coinKind; });
    ASSERT_NE(coin, session->Items().end());

    // A store without the key: the shipped one has a coin behaviour.
    ZuvodoRazidav::Main::Game::Config()->CustomCollectBehaviourStore_ =
        std::make_shared<ZuvodoRazidav::InGame::Data::CustomCollectBehaviourStore>();
    session->OnItemClick(*coin);
    EXPECT_EQ(console.Matching("No CustomCollectBehaviour for key 'coin' on item 'Coin'").size(), 1u);
    EXPECT_TRUE(Record()->CollectedLevelItemIds.empty()) << "nothing stored without a behaviour";

    auto behaviour = std::make_shared<CountingBehaviour>("CoinCollect");
    auto store = std::make_shared<ZuvodoRazidav::InGame::Data::CustomCollectBehaviourStore>();
    store->Entries_.push_back({"coin", behaviour});
    // The store is exchanged while the session runs and the next tap finds the new behaviour, so
    // the key has to be looked up at each tap.
    ZuvodoRazidav::Main::Game::Config()->CustomCollectBehaviourStore_ = store;
    session->OnItemClick(*coin);
    EXPECT_EQ(behaviour->collects, 1);
    EXPECT_EQ(session->RemainingCollectables(), 6) << "not a collectible of the level";
    EXPECT_EQ(Record()->CollectedLevelItemIds, std::vector<std::string>{coinId.ToString()});
    EXPECT_TRUE(Record()->ItemCollectionTimes->ContainsKey(coinId.ToString()));
    EXPECT_EQ(LogLines("Custom collect behaviour triggered: ").size(), 1u);

    // The record rejects the second tap by its identifier, so the stored list keeps one entry.
    session->OnItemClick(*coin);  // the same id again
    EXPECT_EQ(console.Matching("Duplicate item collection attempted: " + coinId.ToString()).size(), 1u);
    EXPECT_EQ(Record()->CollectedLevelItemIds.size(), 1u);
}

// Fault: with no card for the item the screen never called back, so the collect never ended and
// the level could not complete.
TEST_F(CollectTest, WithoutACardTheCollectEndsAtOnceAndTheLevelStillCompletes) {
    Start();
    session->ItemBar()->Dispose();  // no card for any kind now
    // All six are tapped without a frame in between, so no landing can depend on time passing.
    for (std::size_t i = 0; i < 6; ++i) session->OnItemClick(Item(i));
    EXPECT_EQ(collectedCounts, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "each callback at once";
    EXPECT_TRUE(session->LevelSuccessCalled());
    RunFramesSettled(3);
    EXPECT_EQ(console.Matching("All items collected but LevelSuccess not called").size(), 0u);
}

TEST_F(CollectTest, TheConsistencyCheckCorrectsTheCountAndStartsAMissedSuccess) {
    const auto level = Level01();
    DisablingEvent event;
    event.disabled = {level->Items()[0].Id()};
    // Level 1's mushrooms stay out, as the switched-off seasonal event leaves them.
    for (const auto& item : level->Items())
        if (item.GetItemData()->HasCustomCollectBehaviour()) event.disabled.push_back(item.Id());
    // Must be set before Start, because a disabled item is already left out when the session
    // creates its objects. The pointer is to a local, which has to live as long as the session
    // uses it.
    ZuvodoRazidav::Meta::MetaEventAdmin::SetMetaEventsForTests({&event});
    Start(level);
    ASSERT_EQ(session->Items().size(), 5u) << "a disabled item gets no object";
    EXPECT_EQ(session->RemainingCollectables(), 6) << "but still counts";
    // With the two frames from Start this is 242 frames, short of the 300 that make 5 s. The next
    // 60 bring it to 302 and past the first check.
    RunFrames(4 * 60);
    EXPECT_EQ(console.Matching("Level state mismatch").size(), 0u) << "the first check runs after 5 s";
    RunFrames(60);
    EXPECT_EQ(console.Matching("Level state mismatch detected! Tracked remaining: 6, Actual uncollected: 5. Correcting "
                               "tracked value.")
                  .size(),
              1u);
    // The count moves from 6 to 5 because the check takes the objects that really exist as the
    // truth and not the number it had tracked.
    EXPECT_EQ(session->RemainingCollectables(), 5);

    // Marks the objects directly instead of tapping them, so the tracked count stays at 5 while
    // nothing is left to collect.
    for (std::size_t i = 0; i < 5; ++i) Item(i).SetCollected();  // gone without the session hearing of it
    // Brings the total to 602 frames, just past the second check at 10 s. That check both corrects
    // the count and starts the success that no tap had started.
    RunFrames(5 * 60);
    EXPECT_EQ(console.Matching("Tracked remaining: 5, Actual uncollected: 0.").size(), 1u);
    EXPECT_EQ(console.Matching("All items collected but LevelSuccess not called. Triggering success now.").size(), 1u);
    EXPECT_TRUE(session->LevelSuccessCalled());
    RunFramesSettled(3);
    RunFrames(5 * 60);
    // The two messages are the ones already seen. Another 5 s have passed, so a loop still running
    // would have had its turn.
    EXPECT_EQ(console.Matching("Level state mismatch").size(), 2u) << "nothing more after the success";
    EXPECT_EQ(LogLines("Level state validation loop cancelled").size(), 1u);
}

// Fault: a stored id that did not parse had no handling; it is dropped and the rest restored.
TEST_F(CollectTest, AResumedPlayRestoresItsCollectsRepairsMissingIdsAndDropsDamagedOnes) {
    const auto level = Level01();
    const auto& items = level->Items();
    auto record = std::make_shared<LevelSaveDataV2>("level01", "bundle");
    // These three are well-formed identifiers that belong to no item of the level, unlike
    // "not-an-id", which cannot be parsed at all.
    const std::string missingLeaf = "00000000-0000-4000-8000-000000000001";
    const std::string missingNameless = "00000000-0000-4000-8000-000000000002";
    const std::string missingOfNoKind = "00000000-0000-4000-8000-000000000003";
    // The two lists belong together by position. Key is found by its identifier, Leaf is missing
    // but its name leads to another item, Star has an unreadable identifier, the blank name gives
    // nothing to search for, and Unknown names no kind in the level.
    record->CollectedLevelItemIds = {items[1].Id().ToString(), missingLeaf, "not-an-id", missingNameless, missingOfNoKind};
    record->CollectedItemDataNames = {"Key", "Leaf", "Star", " ", "Unknown"};
    record->ElapsedTime = 12.5f;
    // The record is in place before Start, which restores the play from it.
    Data().CurrentLevelSave.SetValue(record);
    Start(level);

    EXPECT_TRUE(session->Items()[1].IsCollected()) << "found by its id";
    EXPECT_TRUE(session->Items()[2].IsCollected()) << "the first unfound Leaf stands in for the missing one";
    // Two objects are really collected, 6 - 2 = 4. The entry with the blank name stays in the
    // record but lowers no count.
    EXPECT_EQ(session->RemainingCollectables(), 4);
    const auto stored = Record();
    // The unreadable and the unknown entry are gone together with their names, so the two lists
    // still match by position. The repaired Leaf is stored under the identifier of the item that
    // stands in for it and moves to the end. With the blank entry kept, that makes the 3 in the
    // log line below.
    EXPECT_EQ(stored->CollectedLevelItemIds,
              (std::vector<std::string>{items[1].Id().ToString(), missingNameless, items[2].Id().ToString()}));
    EXPECT_EQ(stored->CollectedItemDataNames, (std::vector<std::string>{"Key", " ", "Leaf"}));
    EXPECT_TRUE(stored->ItemCollectionTimes.has_value());
    EXPECT_EQ(console.Matching("Could not read collected item ID 'not-an-id'").size(), 1u);
    EXPECT_EQ(console.Matching("Could not find uncollected item instance with data name 'Unknown'").size(), 1u);
    EXPECT_EQ(LogLines("Could not find item data name for collected item ID '" + missingNameless + "'").size(), 1u);
    EXPECT_EQ(LogLines("Mapped missing collected item data name 'Leaf' to uncollected item instance with ID '" +
                       items[2].Id().ToString() + "'.")
                  .size(),
              1u);
    EXPECT_EQ(LogLines("Restored 3 collected items, 0 collection times, and 12.5s elapsed time from save data").size(), 1u);
    EXPECT_GE(session->GetCurrentElapsedTime(), 12.5f) << "the clock goes on from the record";
    // Only the two frames from Start have run since the restore, so the clock may be just a little
    // past 12.5 s.
    EXPECT_LT(session->GetCurrentElapsedTime(), 13.0f);
}

TEST_F(CollectTest, FocusLossSendsTheClickSummaryPastFourEmptyTapsAndStoresTheTime) {
    Start();
    RunFrames(120);
    // Four is the largest number that does not yet send a summary. The first focus loss leaves
    // these taps in the recorder, and the single tap further down makes them five.
    for (int i = 0; i < 4; ++i) session->OnFailTap({1.4f + i, 2.6f, 0});
    Engine().SetFocus(false);
    RunFrames(1);
    EXPECT_TRUE(AnalyticsEvents("click_count").empty()) << "4 empty taps keep waiting";
    const float stored = Record()->ElapsedTime;
    EXPECT_NEAR(stored, session->GetCurrentElapsedTime(), 1e-4) << "stored as the clock paused";
    EXPECT_GT(stored, 2.0f);
    Engine().SetFocus(true);
    // One second of frames after focus returns. The clock must advance by that second alone,
    // without the time spent out of focus.
    RunFrames(60);
    EXPECT_NEAR(session->GetCurrentElapsedTime(), stored + 1, 0.05f) << "the focus pause did not count";

    session->OnFailTap({-3, 4, 0});
    Engine().SetFocus(false);
    RunFrames(1);
    const auto summaries = AnalyticsEvents("click_count");
    ASSERT_EQ(summaries.size(), 1u);
    // Focus is lost again with no new tap in between, so a second summary could only come from
    // taps that had already been sent.
    Engine().SetFocus(true);
    Engine().SetFocus(false);
    RunFrames(1);
    EXPECT_EQ(AnalyticsEvents("click_count").size(), 1u) << "the recorder was emptied";
}

TEST_F(CollectTest, ABonusCoinThatNobodyTapsVanishesAfterItsTime) {
    UseBonusCoin(3);
    Start();
    session->SpawnBonusCoin({2, 3});
    ASSERT_EQ(session->Items().size(), 7u);
    // Copied because the entry leaves the session's list when the coin vanishes, and the copy is
    // asked about it afterwards.
    const ItemInstance coin = session->Items().back();
    EXPECT_EQ(session->RemainingCollectables(), 6) << "not a collectible";
    EXPECT_EQ(LogLines("Bonus coin spawned at ").size(), 1u);
    RunFrames(2 * 60);
    EXPECT_FALSE(coin.IsCollected());
    // 120 + 61 = 181 frames, one more than the 180 that make the coin's 3 s.
    RunFrames(61);
    EXPECT_TRUE(coin.IsCollected());
    EXPECT_EQ(session->Items().size(), 6u);
    EXPECT_EQ(LogLines("Bonus coin destroyed").size(), 1u);

    session->SpawnBonusCoin({-2, 3});
    session->Items().back().SetCollected();  // picked up: its destruction ends the wait
    // Four seconds, so the 3 s wait would have ended by now. The log still has only the line of
    // the first coin, since a coin that was picked up is not destroyed a second time.
    RunFrames(4 * 60);
    EXPECT_EQ(LogLines("Bonus coin destroyed").size(), 1u);
    EXPECT_EQ(console.Matching("Bonus coin already destroyed").size(), 0u);
    EXPECT_EQ(session->Items().size(), 7u) << "it stays listed until the session ends";
}

}  // namespace
