/*
 * Loads an item's amount from the preferences store when the item is created and writes it back as
 * padded text after each addition.
 */
#include "framework/core/inventory/PersistentInventory.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/lang/IntegerParse.h"
#include "platform/storage/PlayerPrefs.h"

namespace Velmo::Tamber::Inventory {

std::string PersistentInventory::FormatAmount(std::int32_t amount) {
    // Widening to 64 bits first lets the lowest amount lose its sign without overflow: -2147483648
    // gives 2147483648.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(amount));
    return fmt::format("{0}{1:010d}", amount < 0 ? "-" : "", magnitude);
}

std::int32_t PersistentInventory::ParseAmount(std::string_view text) {
    return Platform::IntegerParse::ParseInt32(text);
}

void PersistentInventory::PostCreateItem(Item& item) {
    // Set before the read, which uses it, and reused by PostAddToItem.
    item.finalKey = PersistentKey(item);
    item.amount = ParseAmount(Platform::PlayerPrefs::GetString(item.finalKey, "0"));
}

void PersistentInventory::PostAddToItem(Item& item) {
    Platform::PlayerPrefs::SetString(item.finalKey, FormatAmount(item.amount));
}

}  // namespace Velmo::Tamber::Inventory
