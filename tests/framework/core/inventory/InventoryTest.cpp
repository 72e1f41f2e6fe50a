/*
 * Exercises item inventories: amounts that are clamped, forced, reset, transferred, listened to,
 * logged and stored as text, and passes that run for a number of minutes. The small item classes
 * differ in the hooks they override; Wallet serves the tests without stored text, Bag those that
 * read or write preferences. The fixture starts a manual clock at a set instant and registers two
 * types for lookups by name or type value. Tests then change amounts, move the clock with Wait and
 * compare amounts, stored text and what the listeners wrote down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/inventory/ConsoleLogger.h"
#include "framework/core/inventory/DurableItem.h"
#include "framework/core/inventory/DurablePersistentInventory.h"
#include "framework/core/inventory/IDurablePaired.h"
#include "framework/core/inventory/ILoggable.h"
#include "framework/core/inventory/Item.h"
#include "framework/core/inventory/PersistentInventory.h"
#include "framework/core/inventory/TemporaryInventory.h"
#include "framework/core/inventory/TransferInventory.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeRegistry.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ScopedTimeZone.h"

namespace FrameworkTests::Items {

using namespace Velmo::Tamber::Inventory;

// The one loggable item here, so a change of Coins in a Bag gives a console line and a change of
// Lives gives none.
class Coins : public ConsumableItem, public ILoggable {
public:
    std::string key() const override { return "coins"; }
    std::string itemId() const override { return "coins"; }
};
// Bounds 0 to 5, back to 3 on Reset.
class Lives : public ConsumableItem {
public:
    std::string key() const override { return "lives"; }
    std::int32_t maxAmount() const override { return 5; }
    std::int32_t defaultAmount() const override { return 3; }
};
// Its stored state is an expiry time under "inv.pass.Expr"; the amount stays 0 however many
// minutes are granted.
class Pass : public DurableItem {
public:
    std::string key() const override { return "pass"; }
};
// A hint that a running pass stands in for.
class Hint : public ConsumableItem, public IDurablePaired {
public:
    std::string key() const override { return "hint"; }
    ItemKind durableItemPair() const override { return ItemKind::Of<Pass>(); }
};
// A pairing with an item that is no durable one.
class Broken : public ConsumableItem, public IDurablePaired {
public:
    std::string key() const override { return "broken"; }
    // Coins derives from ConsumableItem, so asking Has for a Broken ends in an
    // InvalidCastException.
    ItemKind durableItemPair() const override { return ItemKind::Of<Coins>(); }
};
// Registered by name, but no item.
class NotAnItem : public Platform::ReflectedObject {};

class Wallet : public TemporaryInventory {};
class Bag : public DurablePersistentInventory {
protected:
    // Joined to the item's key with a dot, as in "inv.coins". The prefix is the same for every
    // Bag, so a second Bag reads what the first one stored.
    std::string KeyPrefix() const override { return "inv"; }
    ItemLogger* logger() override { return &_logger; }

private:
    ConsoleLogger _logger;
};

}  // namespace FrameworkTests::Items

namespace FrameworkTests {
namespace {

using namespace Items;
using Platform::DateTime;
using Platform::PlayerPrefs;
using Platform::TimeSpan;

class InventoryTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The instant is given in UTC, so the start does not depend on the machine's zone. It lies
        // half an hour before the clock change that the last test needs.
        Platform::WallClock::SetManualStart(DateTime(2026, 10, 25, 0, 30, 0, 0, Platform::DateTimeKind::Utc));
        Platform::TypeRegistry::Register<Coins>();
        // Registered so that the lookup by name succeeds and the refusal comes from the check of
        // its base class. Lives is not registered and is reached through the templates only.
        Platform::TypeRegistry::Register<NotAnItem>();
    }
    void TearDown() override {
        // Takes back the names that SetUp registered; a type added there needs its line here too.
        Platform::TypeRegistry::Unregister(Platform::FullTypeName<Coins>());
        Platform::TypeRegistry::Unregister(Platform::FullTypeName<NotAnItem>());
        FrameworkTest::TearDown();
    }

    // Moves the manual clock without sleeping. The unit is seconds, so callers write minutes as 10
    // * 60.
    void Wait(double seconds) { Engine().Manual()->Advance(seconds); }
    // The listener of Lives writes each (diff, amount) it hears.
    void Listen(Inventory& inventory) {
        inventory.AddListener<Lives>(Inventory::ValueChangeListener("OnLives", [this](std::int32_t diff, std::int32_t amount) {
            heard.push_back(std::to_string(diff) + " " + std::to_string(amount));
        }));
    }

    // Collects over the whole test and is not cleared in between, so an expected list covers every
    // change since Listen was called.
    std::vector<std::string> heard;
};

TEST_F(InventoryTest, AmountsStayWithinTheBoundsAndOnlyForceAddGoesBeyondThem) {
    Wallet wallet;
    Listen(wallet);
    // A new item starts at 0 and not at its default of 3, which is why the first line heard is "4
    // 4".
    wallet.Add<Lives>(4);
    // 4 + 3 is clamped to 5, yet the listener hears the requested 3 and not the 1 that fitted: "3
    // 5".
    wallet.Add<Lives>(3);
    EXPECT_EQ(wallet.Get<Lives>(), 5);
    wallet.ForceAdd<Lives>(3);
    EXPECT_EQ(wallet.Get<Lives>(), 8);
    // 8 - 9 is clamped to 0, and again the requested difference is heard: "-9 0".
    wallet.Add<Lives>(-9);
    EXPECT_EQ(wallet.Get<Lives>(), 0);
    EXPECT_FALSE(wallet.Has<Lives>());
    // Adding nothing tells the listener nothing: the expected list has no entry between "-9 0" and
    // "10 5".
    wallet.Add<Lives>(0);
    wallet.Add<Lives>(10);
    // Goes from 5 to the default 3, so here the difference heard is the real one, -2.
    wallet.Reset<Lives>();
    EXPECT_EQ(heard, (std::vector<std::string>{"4 4", "3 5", "3 8", "-9 0", "10 5", "-2 3"}));
    EXPECT_TRUE(wallet.Has<Lives>());
}

TEST_F(InventoryTest, AForceAddBeyondThe32BitRangeIsRefusedAndChangesNothing) {
    Wallet wallet;
    wallet.ForceAdd<Coins>(std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(wallet.ForceAdd<Coins>(1), Platform::OverflowException);
    EXPECT_EQ(wallet.Get<Coins>(), std::numeric_limits<std::int32_t>::max());
    wallet.Add<Coins>(1);  // clamped, not wrapped
    EXPECT_EQ(wallet.Get<Coins>(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(InventoryTest, TypesByValueAndByNameAreLookedUpInTheRegistryAndChecked) {
    Wallet wallet;
    // A name, a type value and a template argument lead to the same item: 5 + 2 is read back as 7
    // below.
    wallet.Add(Platform::FullTypeName<Coins>(), 5, std::string("shop"));
    wallet.Add(Platform::TypeId::Of<Coins>(), 2);
    EXPECT_EQ(wallet.Get<Coins>(), 7);
    EXPECT_EQ(wallet.Get(Platform::FullTypeName<Coins>()), 7);
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;  // empty: a type-load error
    };
    // An unknown name gives Get and Has an ArgumentException with a message, but gives Add a
    // type-load error, marked by the empty message.
    const Case cases[] = {
        {"not an item by name", [&] { wallet.Get(Platform::FullTypeName<NotAnItem>()); },
         "NotAnItem is not a inventory item. Derive it from BaseInventoryItem."},
        {"not an item by value", [&] { wallet.Add(Platform::TypeId::Of<NotAnItem>(), 1); },
         "NotAnItem is not a inventory item. Derive it from BaseInventoryItem."},
        {"unknown name, Get", [&] { wallet.Get("Nowhere.Gems"); }, "Couldn't find specified item type"},
        {"unknown name, Has", [&] { wallet.Has("Nowhere.Gems"); }, "Couldn't find specified item type"},
        {"unknown name, Add", [&] { wallet.Add("Nowhere.Gems", 1); }, ""},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const Platform::ArgumentException& exception) {
            EXPECT_EQ(exception.what(), c.message) << c.name;
        } catch (const Platform::TypeLoadException&) {
            EXPECT_TRUE(c.message.empty()) << c.name;
        }
    }
}

TEST_F(InventoryTest, AListenerHearsItsKindUntilRemovedInAnyForm) {
    Wallet wallet;
    std::vector<std::string> coins;
    Inventory::ValueChangeListener listener("OnCoins", [&coins](std::int32_t diff, std::int32_t amount) {
        coins.push_back(std::to_string(diff) + " " + std::to_string(amount));
    });
    wallet.AddListener(Platform::FullTypeName<Coins>(), listener);
    wallet.Add<Coins>(2);
    wallet.Add<Lives>(1);
    // Added by name and removed by type value: both forms must find the same list, or the 3 coins
    // added next would be heard.
    wallet.RemoveListener(Platform::TypeId::Of<Coins>(), listener);
    wallet.Add<Coins>(3);
    EXPECT_EQ(coins, (std::vector<std::string>{"2 2"}));
}

TEST_F(InventoryTest, ATransferMovesOnlyWhatLeavesTheSource) {
    Wallet source, destination;
    source.Add<Lives>(4);
    // Asks for 10 where only 4 are held; the destination must receive the 4 that left, not the 10
    // asked for.
    source.Transfer<Lives>(10)->To(destination, std::string("gift"));
    EXPECT_EQ(source.Get<Lives>(), 0);
    EXPECT_EQ(destination.Get<Lives>(), 4) << "no amount is made from nothing";

    source.Add<Coins>(12);
    source.Add<Lives>(5);
    // Listening starts after the first transfer, so its 4 lives are not in the expected list.
    Listen(destination);
    // Lives hold 5 with a default of 3, so 2 leave. The destination has 4, and 4 + 2 is clamped to
    // 5, heard as "2 5". All 12 coins move.
    source.TransferAll()->To(destination, std::nullopt);
    EXPECT_EQ(source.Get<Coins>(), 0);
    EXPECT_EQ(destination.Get<Coins>(), 12);
    EXPECT_EQ(source.Get<Lives>(), 3) << "what is above the default moves";
    EXPECT_EQ(destination.Get<Lives>(), 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"2 5"}));
}

class PersistentInventoryTest : public InventoryTest {};

TEST_F(PersistentInventoryTest, AmountsAreStoredAsTenDigitTextAndReadBackAfterARestart) {
    {
        Bag bag;
        bag.Add<Coins>(42, std::string("shop"));
        bag.Add<Lives>(2);
        // 2 - 7 gives -5, below the lower bound that Add keeps. The minus sign stands before the
        // ten digits, so this text has eleven characters.
        bag.ForceAdd<Lives>(-7);
    }
    EXPECT_EQ(PlayerPrefs::GetString("inv.coins"), "0000000042");
    EXPECT_EQ(PlayerPrefs::GetString("inv.lives"), "-0000000005");
    EXPECT_EQ(console.WithFirstLine("coins is changed by 42 to 42 because of shop").size(), 1u);
    EXPECT_EQ(console.Matching("lives is changed").size(), 0u) << "lives are not loggable";
    // The new Bag is made after the restart, so its amounts can come only from the stored text.
    RestartEngine();
    Bag again;
    EXPECT_EQ(again.Get<Coins>(), 42);
    EXPECT_EQ(again.Get<Lives>(), -5);
}

TEST_F(PersistentInventoryTest, AStoredValueThatIsNoWholeNumberFailsTheFirstUseAndLeavesNoItem) {
    PlayerPrefs::SetString("inv.coins", "lots");
    Bag bag;
    EXPECT_THROW(bag.Get<Coins>(), Platform::FormatException);
    // The same Bag is used on purpose: had the failed read left an item behind, the corrected text
    // would not be seen.
    PlayerPrefs::SetString("inv.coins", "7");
    EXPECT_EQ(bag.Get<Coins>(), 7) << "read again at the next use";
}

TEST_F(PersistentInventoryTest, ADurableGrantRunsForItsMinutesAndIsExtendedWhileItRuns) {
    Bag bag;
    // Hides the fixture's member of the same name; this one records the pass and not Lives.
    std::vector<std::string> heard;
    bag.AddListener<Items::Pass>(Inventory::ValueChangeListener("OnPass", [&heard](std::int32_t diff, std::int32_t amount) {
        heard.push_back(std::to_string(diff) + " " + std::to_string(amount));
    }));
    bag.Add<Items::Pass>(30);
    EXPECT_FALSE(bag.Has<Items::Pass>()) << "a durable item's amount stays 0";
    Wait(10 * 60);
    // After 10 of 30 minutes 20 are left, and 30 more make the 50 checked below. A grant counted
    // from now would give 30.
    bag.Add<Items::Pass>(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"30 0", "30 0"}));
    const std::string stored = PlayerPrefs::GetString("inv.pass.Expr");
    // Must stop the test here, as an empty text would break the character access and the number
    // parsing that follow.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], '-') << "the binary form of a local time";
    // The stored time is local, so it is converted before being compared with UtcNow.
    const DateTime expiry = DateTime::FromBinary(std::stoll(stored)).ToUniversalTime();
    EXPECT_EQ(expiry - DateTime::UtcNow(), TimeSpan::FromMinutes(50));
    // Once it has run out, a grant starts again from now.
    Wait(51 * 60);
    // The expiry was 50 minutes away and 51 have passed. Adding to the old expiry would leave 4
    // minutes instead of 5.
    bag.Add<Items::Pass>(5);
    const DateTime restarted = DateTime::FromBinary(std::stoll(PlayerPrefs::GetString("inv.pass.Expr"))).ToUniversalTime();
    EXPECT_EQ(restarted - DateTime::UtcNow(), TimeSpan::FromMinutes(5));
}

TEST_F(PersistentInventoryTest, ARunningPassStandsInForItsHintUntilItEndsAndForceAddStillApplies) {
    Bag bag;
    bag.Add<Items::Pass>(15);
    EXPECT_TRUE(bag.Has<Hint>());
    bag.Add<Hint>(-1);
    EXPECT_EQ(bag.Get<Hint>(), 0);
    bag.ForceAdd<Hint>(-1);
    EXPECT_EQ(bag.Get<Hint>(), -1);
    // The pass of 15 minutes is over by one, so Has falls back on the hint's own amount, which is
    // -1.
    Wait(16 * 60);
    EXPECT_FALSE(bag.Has<Hint>());
    EXPECT_THROW(bag.Has<Broken>(), Platform::InvalidCastException);
}

TEST_F(PersistentInventoryTest, TheOlderMinutesKeyIsMigratedOnceAtTheFirstUse) {
    // The older layout keeps the minutes under the item's bare key, where the newer one has an
    // expiry under "inv.pass.Expr".
    PlayerPrefs::SetString("inv.pass", "0000000015");
    {
        Bag bag;
        // Asking for the hint is enough to load its pass and migrate it; the pass itself is never
        // asked for here.
        EXPECT_TRUE(bag.Has<Hint>());
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("inv.pass"));
    Wait(10 * 60);
    Bag later;
    EXPECT_TRUE(later.Has<Hint>()) << "five of the fifteen minutes are left";
    // 16 minutes after the migration the pass is over. Had the second Bag migrated again at minute
    // 10, it would run until minute 25 and the last check would fail.
    Wait(6 * 60);
    EXPECT_FALSE(later.Has<Hint>());
}

TEST_F(PersistentInventoryTest, AGrantCountsRealMinutesAcrossADaylightSavingChange) {
    // Berlin's clocks go back from 03:00 to 02:00 at 01:00 UTC this night; the test starts at 00:30.
    Testing::ScopedTimeZone berlin("Europe/Berlin");
    Bag bag;
    // Granted at 00:30 UTC, which is 02:30 in Berlin, and due at 01:30 UTC, which is 02:30 there
    // once more. Arithmetic on local clock readings would be an hour out.
    bag.Add<Items::Pass>(60);
    Wait(59 * 60);
    EXPECT_TRUE(bag.Has<Hint>());
    Wait(2 * 60);
    EXPECT_FALSE(bag.Has<Hint>()) << "ran for an hour, not two";
    // A new Bag has only the stored expiry to go by and must reach the same answer.
    Bag reread;
    EXPECT_FALSE(reread.Has<Hint>());
}

}  // namespace
}  // namespace FrameworkTests
