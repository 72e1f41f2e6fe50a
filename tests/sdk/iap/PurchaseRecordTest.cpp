// What the core keeps of purchases: the record with its pruning and time windows, the payment
// number, the purchase velocity, and a debug build's purchases without a store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/WallClock.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/iap/BasePurchaserController.h"
#include "sdk/iap/PurchaseTest.h"
#include "sdk/tools/OstrelJson.h"
#include "support/ScopedTimeZone.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::PlayerPrefs;
using Velmo::Ostrel::IAP::BasePurchaserController;
using Velmo::Ostrel::IAP::PurchaseData;

// A back-end whose store is ready at once and whose purchases the test completes; its reports go
// through the core as a store's would.
class ScriptedStore : public BasePurchaserController {
public:
    using BasePurchaserController::OnPurchaseSucceeded;
    using BasePurchaserController::RecordSessionVelocity;
    using BasePurchaserController::SendToAnalytics;

    void RestorePurchases(RestoreCallback) override {}
    std::string GetProductPriceString(const std::string&) override { return {}; }
    float GetProductPrice(const std::string&) override { return 0; }
    bool IsProductPurchased(const std::string&) override { return false; }
    std::vector<std::string> GetPurchasedProducts() override { return {}; }

protected:
    // Ends the start inside the call itself, so SetUp can leave the store ready without running
    // frames for an answer.
    void InitInternal() override {
        _Initialized = true;
        _Initializing = false;
    }
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    // Left empty, so a purchase never completes by itself here. The tests call SendToAnalytics
    // with a transaction id of their own instead.
    void BuyProductInternal(const std::string&, const ExtraCallback&) override {}
    bool IsProductAvailableInternal(const std::string&) override { return true; }
};

class PurchaseRecordTest : public PurchaseTest {
protected:
    // The order matters: the base fixture, then the services that purchases are reported to, then
    // the store. The tests that report purchases use "coins", the one product registered here.
    void SetUp() override {
        PurchaseTest::SetUp();
        Start();
        store.Init({Granting("coins", ProductType::Consumable, 1.99f)});
    }
    // Tick arithmetic gives a bare count without a kind, so the result has to be marked as UTC
    // again.
    static DateTime Utc(std::int64_t ticks) { return DateTime(ticks, DateTimeKind::Utc); }
    static DateTime Now() { return DateTime::UtcNow(); }
    // Goes past the store straight to the preferences. The tests call it before they first ask the
    // store for purchases, so the first read finds these entries.
    static void StoreRecord(const std::vector<PurchaseData>& record) {
        PlayerPrefs::SetString(BasePurchaserController::LAST_PURCHASE_KEY, Velmo::Ostrel::Tools::OstrelJson::Serialize(record));
    }
    // Keeps the record's order, so comparing the ids checks newest first as well as which entries
    // are there.
    static std::vector<std::string> Ids(const std::vector<PurchaseData>& record) {
        std::vector<std::string> ids;
        for (const PurchaseData& entry : record) ids.push_back(entry.TransactionId);
        return ids;
    }

    ScriptedStore store;
};

TEST_F(PurchaseRecordTest, TheFirstReadDropsEntriesThreeCalendarMonthsOldInUtcAndWritesTheRestBack) {
    // Ten hours east of UTC: the local clock reads ten hours ahead of the entries' UTC times.
    Testing::ScopedTimeZone zone("XYZ-10");
    // Counted in calendar months, so its distance in days depends on the date of the run. The
    // store works out its own cutoff no earlier than this one, so the entry exactly at the cutoff
    // falls out either way.
    const DateTime cutoff = Now().AddMonths(-3);
    const std::int64_t hour = 3600 * DateTime::TicksPerSecond;
    // The second entry tells the clocks apart. A cutoff taken from the local time would lie ten
    // hours later and drop an entry only five hours inside; the UTC cutoff keeps it.
    StoreRecord({{"coins", "new", 1.99f, Now()},
                 {"coins", "five hours in", 1.99f, Utc(cutoff.Ticks() + 5 * hour)},
                 {"coins", "at the cutoff", 1.99f, cutoff},
                 {"coins", "older", 1.99f, Utc(cutoff.Ticks() - hour)}});
    EXPECT_EQ(Ids(store.GetLastPurchases(10)), (std::vector<std::string>{"new", "five hours in"}));
    // Reads the preferences rather than the store, since the store's answer alone would not show
    // that the pruned record was written.
    const auto stored = Velmo::Ostrel::Tools::OstrelJson::Deserialize<std::vector<PurchaseData>>(
        PlayerPrefs::GetString(BasePurchaserController::LAST_PURCHASE_KEY));
    EXPECT_EQ(Ids(stored), (std::vector<std::string>{"new", "five hours in"})) << "the pruned record is stored at once";
}

TEST_F(PurchaseRecordTest, AnUnreadableRecordStartsEmptyAndTheNextPurchaseStoresAFreshOne) {
    // The text stops right after a key, so it cannot be parsed as JSON.
    PlayerPrefs::SetString(BasePurchaserController::LAST_PURCHASE_KEY, "[{\"ProductId\": ");
    EXPECT_TRUE(store.GetLastPurchases(3).empty());
    // Reporting a purchase also adds it to the record, which then holds this one entry.
    store.SendToAnalytics("t1", "coins", false);
    EXPECT_EQ(Ids(store.GetLastPurchases(3)), std::vector<std::string>{"t1"});
}

TEST_F(PurchaseRecordTest, WindowsCountEveryEntryBetweenTheirEndsNewestFirst) {
    const std::int64_t day = DateTime::TicksPerDay;
    const DateTime now = Now();
    StoreRecord({{"coins", "today", 1, now},
                 {"coins", "two days", 1, Utc(now.Ticks() - 2 * day)},
                 {"coins", "five days", 1, Utc(now.Ticks() - 5 * day)},
                 {"coins", "nine days", 1, Utc(now.Ticks() - 9 * day)}});
    // The window runs from six days ago to one day ago. "today" is too new and is passed over
    // without ending the search, two and five days fall inside, and nine days is too old.
    EXPECT_EQ(Ids(store.GetLastPurchases(Utc(now.Ticks() - 6 * day), Utc(now.Ticks() - day))),
              (std::vector<std::string>{"two days", "five days"}))
        << "an end before the newest entry still finds the older ones";
    EXPECT_EQ(Ids(store.GetLastPurchases(Platform::TimeSpan(3 * day))), (std::vector<std::string>{"today", "two days"}));
    // The start equals the time of the "five days" entry to the tick and that entry is returned,
    // so a window includes its start.
    EXPECT_EQ(Ids(store.GetLastPurchases(Utc(now.Ticks() - 5 * day))),
              (std::vector<std::string>{"today", "two days", "five days"}));
    // A plain number asks for that many of the newest entries; a negative one gives an empty list.
    EXPECT_EQ(Ids(store.GetLastPurchases(1)), std::vector<std::string>{"today"});
    EXPECT_TRUE(store.GetLastPurchases(-1).empty());
}

TEST_F(PurchaseRecordTest, ThePaymentNumberComesFromTheTransactionIdsRenewalCount) {
    // A number after ".." counts renewals from 0, and the first renewal is already the second
    // payment, so 0 gives 2 and 5 gives 7. An id without that part, or with text in place of the
    // number, is payment 1.
    const struct {
        const char* transaction;
        int payment;
    } cases[] = {{"GPA.1234-5678..0", 2}, {"GPA.1234-5678..5", 7}, {"GPA.1234-5678", 1}, {"GPA..renewal", 1}};
    for (const auto& c : cases) {
        store.SendToAnalytics(c.transaction, "coins", false);
        EXPECT_EQ(Events("IAP").back()["count"], c.payment) << c.transaction;
    }
    EXPECT_EQ(store.GetPurchaseCount(), 4);
}

TEST_F(PurchaseRecordTest, EachNewSessionPutsTheLastSessionsPurchasesInFrontOfTheVelocity) {
    store.RecordSessionVelocity();
    EXPECT_FALSE(PlayerPrefs::HasKey(BasePurchaserController::SESSION_VELOCITY_KEY)) << "nothing in the first session";
    for (const char* id : {"a", "b", "c"}) store.SendToAnalytics(id, "coins", false);
    // Twenty-two digits, more than the velocity keeps, so the cut at its end shows as well.
    PlayerPrefs::SetString(BasePurchaserController::SESSION_VELOCITY_KEY, "1234567890123456789012");
    // Away for an hour: the next start is a new session.
    Engine().SetPause(true);
    const auto elapsed = static_cast<std::int64_t>(Engine().Clock().Now() * DateTime::TicksPerSecond);
    // The seconds the engine has already run are taken off the manual start, so that the clock
    // reads one hour ahead and not an hour plus that time. It is moved while the app is paused, so
    // that the resume sees the gap.
    Platform::WallClock::SetManualStart(Utc(Now().Ticks() + 3600 * DateTime::TicksPerSecond - elapsed));
    Engine().SetPause(false);
    RunFrames(2, 0);
    ASSERT_TRUE(Velmo::Ostrel::Core::SessionTracker::IsNewSession());
    store.RecordSessionVelocity();
    // Three purchases put "3" in front, and the text is cut to twenty characters: the new digit
    // and the first nineteen of the old ones. The oldest sessions, at the end, are lost first.
    EXPECT_EQ(PlayerPrefs::GetString(BasePurchaserController::SESSION_VELOCITY_KEY), "31234567890123456789");
    EXPECT_EQ(Properties("iap_session").back(), "31234567890123456789");
}

class DebugPurchaseTest : public PurchaseTest {
protected:
    // Set in the constructor so that it is in place before the fixture's SetUp runs.
    DebugPurchaseTest() { developmentBuild = true; }
};

TEST_F(DebugPurchaseTest, ADebugBuildCompletesAtOnceWithoutAStoreRecordOrRevenue) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    Start();
    // Even a debug build refuses a purchase before Init, and it answers inside the call.
    Buy("com.spyglade.removeads");
    EXPECT_EQ(log, std::vector<std::string>{"result NotInitialized"});
    Purchaser::Init(Catalogue());
    StoreFrames();
    log.clear();
    Buy("com.spyglade.removeads");
    // No frames run after Buy, so both lines were logged before it returned, the product's action
    // ahead of the buyer's result.
    EXPECT_EQ(log, (std::vector<std::string>{"com.spyglade.removeads granted", "result Succeeded"}));
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_TRUE(Calls("billing", "purchase").empty());
    EXPECT_TRUE(Purchaser::GetLastPurchases(5).empty());
    EXPECT_TRUE(Events("IAP").empty());
    EXPECT_EQ(Calls("billing", "services_initialize").front()["environment"], "development");
}

}  // namespace
}  // namespace SdkTests
