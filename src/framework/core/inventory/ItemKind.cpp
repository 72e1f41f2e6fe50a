/*
 * Resolves a class name or a type value to an ItemKind through the type registry. Registered makes
 * a trial instance to check that the class is an Item and to read its actual type, then builds a
 * creator for later instances; ForType goes through it by full name.
 */
#include "framework/core/inventory/ItemKind.h"

#include <utility>

#include "platform/object/Exceptions.h"
#include "platform/object/TypeRegistry.h"

namespace Velmo::Tamber::Inventory {

void ItemKind::ThrowNotAnItem(std::string_view typeName) {
    throw Platform::ArgumentException(std::string(typeName) +
                                      " is not a inventory item. Derive it from BaseInventoryItem.");
}

std::unique_ptr<ItemKind> ItemKind::Registered(std::string_view fullName) {
    std::shared_ptr<const Platform::RegisteredType> type = Platform::TypeRegistry::Find(fullName);
    if (!type) return nullptr;
    if (!type->CanCreate()) ThrowNotAnItem(type->Name());
    std::unique_ptr<Platform::ReflectedObject> made = type->CreateInstance();
    auto* item = dynamic_cast<Item*>(made.get());
    if (!item) ThrowNotAnItem(type->Name());
    const Platform::TypeId itemType = Platform::TypeId::Of(typeid(*item));
    // The captured shared pointer keeps the registered type alive as long as the creator.
    auto create = [type]() -> std::unique_ptr<Item> {
        std::unique_ptr<Platform::ReflectedObject> object = type->CreateInstance();
        auto* made = dynamic_cast<Item*>(object.get());
        if (!made) return nullptr;
        // Ownership is given up only after the cast has succeeded; until then the instance is
        // freed on return.
        object.release();
        return std::unique_ptr<Item>(made);
    };
    return std::unique_ptr<ItemKind>(new ItemKind(itemType, std::move(create)));
}

ItemKind ItemKind::ForType(const Platform::TypeId& type) {
    std::unique_ptr<ItemKind> kind = Registered(type.FullName());
    // The type found under the name must also be the very type asked for.
    if (!kind || !(kind->Type() == type)) ThrowNotAnItem(type.Name());
    return std::move(*kind);
}

}  // namespace Velmo::Tamber::Inventory
