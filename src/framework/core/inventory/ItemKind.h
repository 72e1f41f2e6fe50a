#pragma once
// An item class as an inventory meets it: its type and how to make one. Of<T> knows the class at
// compile time; Registered looks a class up by its full name in the by-name type registry.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/inventory/Item.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Inventory {

class ItemKind {
public:
    template <typename TItem>
    static ItemKind Of() {
        static_assert(std::is_base_of_v<Item, TItem>, "an inventory item derives from Item");
        return ItemKind(Platform::TypeId::Of<TItem>(), [] { return std::unique_ptr<Item>(std::make_unique<TItem>()); });
    }

    // The registered class of that full name, made once to see that it is an item: ArgumentException
    // "<name> is not a inventory item. Derive it from BaseInventoryItem." when it is not one (or
    // cannot be made by name); none when no class of that name is registered.
    static std::unique_ptr<ItemKind> Registered(std::string_view fullName);
    // The type value form: ArgumentException as above when the type is no item (or is not in the
    // registry).
    static ItemKind ForType(const Platform::TypeId& type);

    // ArgumentException "<name> is not a inventory item. Derive it from BaseInventoryItem.".
    [[noreturn]] static void ThrowNotAnItem(std::string_view typeName);

    const Platform::TypeId& Type() const { return _type; }
    std::unique_ptr<Item> Create() const { return _create(); }

private:
    ItemKind(Platform::TypeId type, std::function<std::unique_ptr<Item>()> create)
        : _type(type), _create(std::move(create)) {}

    Platform::TypeId _type;
    std::function<std::unique_ptr<Item>()> _create;
};

}  // namespace Velmo::Tamber::Inventory
