/*
 * Carries a single change from the patch JSON to LevelPatchApplier and offers only const accessors
 * to it. FromJson fills a default object member by member, while the long constructor takes ready
 * values. The optional members keep "not given" apart from a given zero or false, and
 * LevelPatchApplier decides what stands in for a missing one: the old item's value for Modify, a
 * fixed default for Add.
 */
#pragma once
// One change of a level patch: the placement it adds, removes or modifies, and for Add and Modify
// the values it brings (each optional; an unset item type or picture brings nothing).

#include <memory>

#include <nlohmann/json.hpp>

#include "game/ingame/data/AssetLookup.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/ModificationType.h"
#include "game/ingame/data/SimpleGuid.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::InGame::Data {

class LevelItemDataModification {
public:
    template <typename T>
    using OptionalValue = Kivo::Core::Types::Optional::OptionalValue<T>;

    LevelItemDataModification() = default;
    LevelItemDataModification(ModificationType type, SimpleGuid targetId, std::shared_ptr<ItemData> itemData,
                              OptionalValue<Platform::Vector2> position, OptionalValue<float> rotation,
                              OptionalValue<Platform::Vector2> scale, OptionalValue<bool> overrideSorting,
                              OptionalValue<int> sortingOrder, OptionalValue<bool> isFlipped,
                              std::shared_ptr<const Platform::Sprite> overrideSprite)
        : _type(type),
          _targetId(targetId),
          _itemData(std::move(itemData)),
          _position(position),
          _rotation(rotation),
          _scale(scale),
          _overrideSorting(overrideSorting),
          _sortingOrder(sortingOrder),
          _isFlipped(isFlipped),
          _overrideSprite(std::move(overrideSprite)) {}

    // The JSON form: "Type", "TargetId" (GUID text), "ItemData" (by name), the optional values as
    // {"_HasValue", "_Value"} and "OverrideSprite" (by name).
    static LevelItemDataModification FromJson(const nlohmann::json& json, const AssetLookup& lookup);

    ModificationType Type() const { return _type; }
    // This and the other accessors that return a reference point into the object, so copy the
    // value if it has to outlive it.
    const SimpleGuid& TargetId() const { return _targetId; }
    const std::shared_ptr<ItemData>& GetItemData() const { return _itemData; }
    const OptionalValue<Platform::Vector2>& Position() const { return _position; }
    const OptionalValue<float>& Rotation() const { return _rotation; }
    const OptionalValue<Platform::Vector2>& Scale() const { return _scale; }
    const OptionalValue<bool>& OverrideSorting() const { return _overrideSorting; }
    const OptionalValue<int>& SortingOrder() const { return _sortingOrder; }
    const OptionalValue<bool>& IsFlipped() const { return _isFlipped; }
    const std::shared_ptr<const Platform::Sprite>& OverrideSprite() const { return _overrideSprite; }

private:
    ModificationType _type = ModificationType::Add;
    // For Add this is the id the new item gets; for Modify and Remove it is the id looked up.
    SimpleGuid _targetId;
    std::shared_ptr<ItemData> _itemData;
    // A Modify holding only a position of [3, 4] moves the item and leaves its rotation, scale and
    // sorting as they were.
    OptionalValue<Platform::Vector2> _position;
    OptionalValue<float> _rotation;
    OptionalValue<Platform::Vector2> _scale;
    OptionalValue<bool> _overrideSorting;
    OptionalValue<int> _sortingOrder;
    OptionalValue<bool> _isFlipped;
    // For a Modify, null means keep the old picture, so a change can swap a picture but not clear
    // one.
    std::shared_ptr<const Platform::Sprite> _overrideSprite;
};

}  // namespace ZuvodoRazidav::InGame::Data
