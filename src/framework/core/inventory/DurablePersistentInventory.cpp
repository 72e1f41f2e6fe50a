/*
 * Adds timed grants to the persistent inventory. The two Post hooks find out by dynamic_cast
 * whether an item is durable and pass any other item to the base class; for a durable one they
 * keep an expiry, in UTC in memory and as local time in PlayerPrefs. AddInternal and HasInternal
 * start from the other side: they follow an item to its durable pair and ask whether that runs.
 */
#include "framework/core/inventory/DurablePersistentInventory.h"

#include <string>

#include "framework/core/inventory/IDurablePaired.h"
#include "platform/lang/IntegerParse.h"
#include "platform/lang/TimeSpan.h"
#include "platform/object/Exceptions.h"
#include "platform/storage/PlayerPrefs.h"

namespace Velmo::Tamber::Inventory {

namespace {

using Platform::DateTime;
using Platform::PlayerPrefs;

// The stored binary form as the UTC instant it stands for; "0" is the earliest date.
DateTime ReadExpiry(const std::string& key) {
    const std::int64_t binary = Platform::IntegerParse::ParseInt64(PlayerPrefs::GetString(key, "0"));
    return DateTime::FromBinary(binary).ToUniversalTime();
}

DateTime MinutesFromNow(std::int64_t minutes) {
    return DateTime::UtcNow() + Platform::TimeSpan::FromMinutes(minutes);
}

}  // namespace

void DurablePersistentInventory::WriteExpiry(const DurableItem& item) {
    // The inverse of ReadExpiry, which turns the stored form back to UTC; change the two together.
    PlayerPrefs::SetString(item.finalKey, std::to_string(item.expirationDate.ToLocalTime().ToBinary()));
}

void DurablePersistentInventory::PostCreateItem(Item& item) {
    auto* durable = dynamic_cast<DurableItem*>(&item);
    if (!durable) return PersistentInventory::PostCreateItem(item);
    const std::string olderKey = PersistentKey(item);
    durable->finalKey = olderKey + EXPIRY_SUFFIX;
    durable->expirationDate = ReadExpiry(durable->finalKey);
    if (!PlayerPrefs::HasKey(olderKey)) return;
    durable->expirationDate = MinutesFromNow(ParseAmount(PlayerPrefs::GetString(olderKey, "0")));
    // Written before the older key is deleted, so a write that throws leaves the older value in
    // place.
    WriteExpiry(*durable);
    PlayerPrefs::DeleteKey(olderKey);
}

void DurablePersistentInventory::PostAddToItem(Item& item) {
    auto* durable = dynamic_cast<DurableItem*>(&item);
    if (!durable) return PersistentInventory::PostAddToItem(item);
    const Platform::TimeSpan minutes = Platform::TimeSpan::FromMinutes(durable->amount);
    // With 10 minutes left, adding 30 leaves 40; on an expired grant it leaves 30, counted from
    // now.
    durable->expirationDate = durable->IsRunning() ? durable->expirationDate + minutes : DateTime::UtcNow() + minutes;
    durable->amount = 0;
    WriteExpiry(*durable);
}

bool DurablePersistentInventory::PairIsRunning(Item& item) {
    auto* paired = dynamic_cast<IDurablePaired*>(&item);
    if (!paired) return false;
    const ItemKind pair = paired->durableItemPair();
    // GetItem makes and loads the pair on first use, so its stored expiry counts even if nothing
    // has touched it yet.
    auto* durable = dynamic_cast<DurableItem*>(&GetItem(pair));
    if (!durable)
        throw Platform::InvalidCastException("The pair of an item must be a durable item: " + pair.Type().Name() +
                                             " is none.");
    return durable->IsRunning();
}

void DurablePersistentInventory::AddInternal(Item& item, const Platform::TypeId& type, std::int32_t diff,
                                             const Reason& reason) {
    if (diff < 0 && PairIsRunning(item)) return;
    PersistentInventory::AddInternal(item, type, diff, reason);
}

// The amount is tested first, so the pair is not looked up for an item that is there anyway.
bool DurablePersistentInventory::HasInternal(Item& item) { return item.amount > 0 || PairIsRunning(item); }

}  // namespace Velmo::Tamber::Inventory
