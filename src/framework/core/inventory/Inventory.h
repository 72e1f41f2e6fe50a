#pragma once
// An inventory: the amount of each item kind, one item object per kind, made on first use and
// loaded by the inventory (PostCreateItem). Every public operation comes in three forms: with the
// item class as type argument, with a type value, and with the class's full name as text (both
// looked up in the by-name type registry).
//
//   Add        clamps amount + diff (formed without 32-bit wrap-around) to the item's bounds, lets
//              the inventory save it (PostAddToItem), logs it (a logger and an ILoggable item) and
//              calls the kind's listeners with (diff, amount now); a diff of 0 does nothing at all
//   ForceAdd   the same without the bounds; a result outside the 32-bit range throws
//              OverflowException and changes nothing
//   Reset      Add of defaultAmount minus the amount
//   Has        the amount is above 0
//   Transfer   a TransferInventory holding diff (clamped to the item's bounds) of the kind;
//              TransferAll the amount above the default of one kind, or of every kind that differs
//              from its default; nothing moves until its To
//
// A type value that is no item, or a type named by text that is none, is refused with
// ArgumentException "<name> is not a inventory item. Derive it from BaseInventoryItem."; a name
// that finds no class is refused by Get and Has with ArgumentException "Couldn't find specified
// item type" and by the other operations with TypeLoadException. A listener that throws is reported
// (SafeListenerExtensions) and the others are still called. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "framework/core/inventory/Item.h"
#include "framework/core/inventory/ItemKind.h"
#include "framework/core/inventory/ItemLogger.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Inventory {

class TransferInventory;

class Inventory {
public:
    using Reason = std::optional<std::string>;
    // Takes (diff, amount now).
    using ValueChangeListener = Platform::Listener<std::int32_t, std::int32_t>;

    Inventory();
    virtual ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    template <typename TItem>
    std::int32_t Get() {
        return GetItem(ItemKind::Of<TItem>()).amount;
    }
    std::int32_t Get(const Platform::TypeId& type);
    std::int32_t Get(std::string_view typeName);

    template <typename TItem>
    void Add(std::int32_t diff, const Reason& reason = std::nullopt) {
        Add(ItemKind::Of<TItem>(), diff, reason);
    }
    void Add(const Platform::TypeId& type, std::int32_t diff, const Reason& reason = std::nullopt);
    void Add(std::string_view typeName, std::int32_t diff, const Reason& reason = std::nullopt);

    template <typename TItem>
    void ForceAdd(std::int32_t diff, const Reason& reason = std::nullopt) {
        ForceAddInternal(GetItem(ItemKind::Of<TItem>()), Platform::TypeId::Of<TItem>(), diff, reason);
    }
    void ForceAdd(const Platform::TypeId& type, std::int32_t diff, const Reason& reason = std::nullopt);
    void ForceAdd(std::string_view typeName, std::int32_t diff, const Reason& reason = std::nullopt);

    template <typename TItem>
    void Reset(const Reason& reason = std::nullopt) {
        ResetInternal(GetItem(ItemKind::Of<TItem>()), Platform::TypeId::Of<TItem>(), reason);
    }
    void Reset(const Platform::TypeId& type, const Reason& reason = std::nullopt);
    void Reset(std::string_view typeName, const Reason& reason = std::nullopt);

    template <typename TItem>
    bool Has() {
        return HasInternal(GetItem(ItemKind::Of<TItem>()));
    }
    bool Has(const Platform::TypeId& type);
    bool Has(std::string_view typeName);

    template <typename TItem>
    std::unique_ptr<TransferInventory> Transfer(std::int32_t diff) {
        return Transfer(ItemKind::Of<TItem>(), diff);
    }
    std::unique_ptr<TransferInventory> Transfer(const Platform::TypeId& type, std::int32_t diff);
    std::unique_ptr<TransferInventory> Transfer(std::string_view typeName, std::int32_t diff);

    template <typename TItem>
    std::unique_ptr<TransferInventory> TransferAll() {
        return TransferAll(ItemKind::Of<TItem>());
    }
    std::unique_ptr<TransferInventory> TransferAll(const Platform::TypeId& type);
    std::unique_ptr<TransferInventory> TransferAll(std::string_view typeName);
    std::unique_ptr<TransferInventory> TransferAll();

    template <typename TItem>
    void AddListener(const ValueChangeListener& listener) {
        _valueChangeListeners[ItemKind::Of<TItem>().Type()].Add(listener);
    }
    void AddListener(const Platform::TypeId& type, const ValueChangeListener& listener);
    void AddListener(std::string_view typeName, const ValueChangeListener& listener);
    // A kind left without listeners loses its entry.
    template <typename TItem>
    void RemoveListener(const ValueChangeListener& listener) {
        RemoveListenerOf(ItemKind::Of<TItem>().Type(), listener);
    }
    void RemoveListener(const Platform::TypeId& type, const ValueChangeListener& listener);
    void RemoveListener(std::string_view typeName, const ValueChangeListener& listener);

protected:
    virtual ItemLogger* logger() { return nullptr; }
    virtual void AddInternal(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason);
    // Saves the item's amount (persistent inventories).
    virtual void PostAddToItem(Item& item) = 0;
    virtual void ResetInternal(Item& item, const Platform::TypeId& type, const Reason& reason);
    virtual bool HasInternal(Item& item);
    // Loads a new item (persistent inventories).
    virtual void PostCreateItem(Item& item) = 0;

    // Not virtual: the durable pairing does not apply to it.
    void ForceAddInternal(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason);
    // The logger's line and the listeners' call of a change of the item.
    void Announce(Item& item, const Platform::TypeId& type, std::int32_t diff, const Reason& reason);

    // The kind's item, made and loaded on first use.
    Item& GetItem(const ItemKind& kind);
    std::unique_ptr<TransferInventory> Transfer(const ItemKind& kind, std::int32_t diff);
    std::unique_ptr<TransferInventory> TransferAll(const ItemKind& kind);
    void Add(const ItemKind& kind, std::int32_t diff, const Reason& reason);

    struct Entry {
        std::unique_ptr<Item> item;
        ItemKind kind;
    };
    // The items in the order they were first used.
    Kivo::Core::Tools::OrderedDictionary<Platform::TypeId, std::shared_ptr<Entry>> storeItemDict;

private:
    // The kind named by a type value.
    ItemKind KindOf(const Platform::TypeId& type) const;
    // The kind named by text; unknownIsArgumentError chooses between the two refusals of a name
    // that finds no class.
    ItemKind KindOf(std::string_view typeName, bool unknownIsArgumentError) const;
    void RemoveListenerOf(const Platform::TypeId& type, const ValueChangeListener& listener);

    std::unordered_map<Platform::TypeId, Platform::ListenerList<std::int32_t, std::int32_t>> _valueChangeListeners;

    friend class TransferInventory;
};

}  // namespace Velmo::Tamber::Inventory
