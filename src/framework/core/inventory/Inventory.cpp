/*
 * Holds one item per kind and carries changes to its amount through a fixed sequence. The public
 * overloads resolve a type or a name to an ItemKind, GetItem finds or makes the item, and the
 * Internal methods set the amount, let the subclass save it and then announce it to the logger and
 * the listeners. Reset is an add of the missing difference, and the transfers are adds into a new
 * TransferInventory. The items in storeItemDict also serve as a lookup of kinds already in use,
 * ahead of the type registry.
 */
#include "framework/core/inventory/Inventory.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "framework/core/inventory/ILoggable.h"
#include "framework/core/inventory/TransferInventory.h"
#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Inventory {

namespace {
// Kept as 64-bit values so that sums and differences are compared with them before being narrowed.
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// a - b, within the range of a diff.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    // The first operand is widened before the subtraction, so it cannot wrap: 2147483647 - (-1)
    // gives 2147483648, which is then clamped to 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) - b, Int32Min, Int32Max));
}
}  // namespace

Inventory::Inventory() = default;
Inventory::~Inventory() = default;

ItemKind Inventory::KindOf(const Platform::TypeId& type) const {
    // A kind already in use is taken from its entry, so a class first used through a template form
    // is found here without being registered by name.
    if (const std::shared_ptr<Entry>* entry = storeItemDict.ValueOrNull(type)) return (*entry)->kind;
    return ItemKind::ForType(type);
}

ItemKind Inventory::KindOf(std::string_view typeName, bool unknownIsArgumentError) const {
    std::unique_ptr<ItemKind> kind = ItemKind::Registered(typeName);
    // A name that finds a class which is no item throws inside Registered, whatever the flag says;
    // the flag matters just for a name that finds nothing.
    if (kind) return std::move(*kind);
    if (unknownIsArgumentError) throw Platform::ArgumentException("Couldn't find specified item type");
    throw Platform::TypeLoadException(fmt::format("Could not load type '{0}'.", typeName));
}

// The item is heap-allocated and owned by its entry, so the returned reference survives growth of
// the dictionary. PostCreateItem must not ask for the same kind: the item is not entered yet, and
// the call would make another one without end.
Item& Inventory::GetItem(const ItemKind& kind) {
    if (const std::shared_ptr<Entry>* entry = storeItemDict.ValueOrNull(kind.Type())) return *(*entry)->item;
    std::unique_ptr<Item> item = kind.Create();
    if (!item) ItemKind::ThrowNotAnItem(kind.Type().Name());
    // A stored value that does not read fails here, and the item is not entered.
    PostCreateItem(*item);
    auto entry = std::make_shared<Entry>(Entry{std::move(item), kind});
    storeItemDict.Add(kind.Type(), entry);
    return *entry->item;
}

std::int32_t Inventory::Get(const Platform::TypeId& type) { return GetItem(KindOf(type)).amount; }
std::int32_t Inventory::Get(std::string_view typeName) { return GetItem(KindOf(typeName, true)).amount; }

void Inventory::Add(const ItemKind& kind, std::int32_t diff, const Reason& reason) {
    AddInternal(GetItem(kind), kind.Type(), diff, reason);
}
void Inventory::Add(const Platform::TypeId& type, std::int32_t diff, const Reason& reason) {
    Add(KindOf(type), diff, reason);
}
void Inventory::Add(std::string_view typeName, std::int32_t diff, const Reason& reason) {
    Add(KindOf(typeName, false), diff, reason);
}

void Inventory::ForceAdd(const Platform::TypeId& type, std::int32_t diff, const Reason& reason) {
    const ItemKind kind = KindOf(type);
    ForceAddInternal(GetItem(kind), kind.Type(), diff, reason);
}
void Inventory::ForceAdd(std::string_view typeName, std::int32_t diff, const Reason& reason) {
    const ItemKind kind = KindOf(typeName, false);
    ForceAddInternal(GetItem(kind), kind.Type(), diff, reason);
}

void Inventory::Reset(const Platform::TypeId& type, const Reason& reason) {
    const ItemKind kind = KindOf(type);
    ResetInternal(GetItem(kind), kind.Type(), reason);
}
void Inventory::Reset(std::string_view typeName, const Reason& reason) {
    const ItemKind kind = KindOf(typeName, false);
    ResetInternal(GetItem(kind), kind.Type(), reason);
}

bool Inventory::Has(const Platform::TypeId& type) { return HasInternal(GetItem(KindOf(type))); }
bool Inventory::Has(std::string_view typeName) { return HasInternal(GetItem(KindOf(typeName, true))); }

std::unique_ptr<TransferInventory> Inventory::Transfer(const ItemKind& kind, std::int32_t diff) {
    auto transfer = std::make_unique<TransferInventory>(*this);
    transfer->Add(kind, diff, std::nullopt);
    return transfer;
}
std::unique_ptr<TransferInventory> Inventory::Transfer(const Platform::TypeId& type, std::int32_t diff) {
    return Transfer(KindOf(type), diff);
}
std::unique_ptr<TransferInventory> Inventory::Transfer(std::string_view typeName, std::int32_t diff) {
    return Transfer(KindOf(typeName, false), diff);
}

std::unique_ptr<TransferInventory> Inventory::TransferAll(const ItemKind& kind) {
    Item& item = GetItem(kind);
    // With an amount of 12 and a default of 5, the transfer is asked for 7.
    return Transfer(kind, Difference(item.amount, item.defaultAmount()));
}
std::unique_ptr<TransferInventory> Inventory::TransferAll(const Platform::TypeId& type) {
    return TransferAll(KindOf(type));
}
std::unique_ptr<TransferInventory> Inventory::TransferAll(std::string_view typeName) {
    return TransferAll(KindOf(typeName, false));
}
std::unique_ptr<TransferInventory> Inventory::TransferAll() {
    auto transfer = std::make_unique<TransferInventory>(*this);
    // Only kinds already used in this inventory have an entry, so a kind that has not been loaded
    // yet takes no part.
    for (const auto& [type, entry] : storeItemDict) {
        const Item& item = *entry->item;
        if (item.amount != item.defaultAmount())
            transfer->Add(entry->kind, Difference(item.amount, item.defaultAmount()), std::nullopt);
    }
    return transfer;
}

void Inventory::AddListener(const Platform::TypeId& type, const ValueChangeListener& listener) {
    // The kind is resolved before the map is indexed, so a refused type leaves no empty list
    // behind. The item itself is not loaded by listening to it.
    _valueChangeListeners[KindOf(type).Type()].Add(listener);
}
void Inventory::AddListener(std::string_view typeName, const ValueChangeListener& listener) {
    _valueChangeListeners[KindOf(typeName, false).Type()].Add(listener);
}
void Inventory::RemoveListener(const Platform::TypeId& type, const ValueChangeListener& listener) {
    RemoveListenerOf(KindOf(type).Type(), listener);
}
void Inventory::RemoveListener(std::string_view typeName, const ValueChangeListener& listener) {
    RemoveListenerOf(KindOf(typeName, false).Type(), listener);
}
void Inventory::RemoveListenerOf(const Platform::TypeId& type, const ValueChangeListener& listener) {
    // Looked up with find, since indexing would create an empty list for a kind that has none.
    auto found = _valueChangeListeners.find(type);
    if (found == _valueChangeListeners.end()) return;
    found->second.Remove(listener);
    if (found->second.IsEmpty()) _valueChangeListeners.erase(found);
}

void Inventory::AddInternal(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason) {
    if (diff == 0) return;
    const std::int64_t wanted = static_cast<std::int64_t>(item.amount) + diff;
    // Below the minimum is the minimum, then above the maximum the maximum.
    item.amount = static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(wanted, item.minAmount()),
                                                                   item.maxAmount()));
    // Runs before the announcement because it may rewrite the amount: a durable item turns it into
    // time and sets it back to 0.
    PostAddToItem(item);
    // The diff passed on is the one asked for, not the change made: amount 8, maximum 10 and diff
    // 5 announce (5, 10). An add that leaves the amount at its bound is still saved and announced.
    Announce(item, type, diff, reason);
}

void Inventory::ForceAddInternal(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason) {
    if (diff == 0) return;
    const std::int64_t wanted = static_cast<std::int64_t>(item.amount) + diff;
    // Tested before the assignment, so the item still has its old amount when this throws;
    // 2147483647 + 1 ends here.
    if (wanted < Int32Min || wanted > Int32Max)
        throw Platform::OverflowException(
            fmt::format("{0} + {1} is outside the range of an item's amount.", item.amount, diff));
    item.amount = static_cast<std::int32_t>(wanted);
    PostAddToItem(item);
    Announce(item, type, diff, reason);
}

void Inventory::Announce(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason) {
    // A line is logged only when there is a logger and the item is ILoggable; the listeners are
    // called in either case, after the logger.
    if (ItemLogger* itemLogger = logger())
        if (auto* loggable = dynamic_cast<ILoggable*>(&item))
            itemLogger->Log(loggable->itemId(), diff, item.amount, reason);
    auto found = _valueChangeListeners.find(type);
    if (found == _valueChangeListeners.end()) return;
    // A copy of the list: a listener may remove the kind's last listener.
    const Platform::ListenerList<std::int32_t, std::int32_t> listeners = found->second;
    Tools::SafeListenerExtensions::SafeInvoke(listeners, diff, item.amount);
}

void Inventory::ResetInternal(Item& item, const Platform::TypeId& type, const Reason& reason) {
    // An amount of 12 with a default of 5 becomes an add of -7. An item already at its default
    // gives 0, which AddInternal ignores, so nothing is saved or announced.
    AddInternal(item, type, Difference(item.defaultAmount(), item.amount), reason);
}

bool Inventory::HasInternal(Item& item) { return item.amount > 0; }

}  // namespace Velmo::Tamber::Inventory
