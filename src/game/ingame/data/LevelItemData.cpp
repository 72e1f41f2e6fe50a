/*
 * Builds placements from JSON or from direct arguments. FromJson collects the values into locals
 * that hold the defaults and passes them to the full constructor, so loaded placements go through
 * the same scale correction as those made in code.
 */
#include "game/ingame/data/LevelItemData.h"

#include "game/ingame/data/LevelJson.h"
#include "platform/lang/GuidLayout.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Data {

namespace {
// 1e-5 squared in single precision.
constexpr float ZeroScaleSqrLength = 9.9999994e-11f;

// An absent id gives an empty one, but text that does not parse as a GUID throws, so a damaged id
// stops the load.
SimpleGuid ReadId(const nlohmann::json& json, std::string_view name) {
    const std::string text = LevelJson::ReadName(json, name);
    if (text.empty()) return SimpleGuid();
    const std::optional<Platform::Guid> guid = Platform::GuidLayout::TryParse(text);
    if (!guid) throw Platform::FormatException("'" + text + "' is not a GUID.");
    return SimpleGuid(*guid);
}
}  // namespace

LevelItemData::LevelItemData(std::shared_ptr<ItemData> itemData, Platform::Vector2 position, int sortingOrder,
                             bool isFlipped, SimpleGuid id, SimpleGuid /*childItemId*/, bool overrideSorting,
                             float rotation, Platform::Vector2 scale,
                             std::shared_ptr<const Platform::Sprite> overrideSprite)
    : _id(id),
      _itemData(std::move(itemData)),
      _position(position),
      _rotation(rotation),
      _scale(scale.SqrMagnitude() < ZeroScaleSqrLength ? Platform::Vector2{1, 1} : scale),
      _overrideSorting(overrideSorting),
      _sortingOrder(sortingOrder),
      _isFlipped(isFlipped),
      _overrideSprite(std::move(overrideSprite)) {}

// Sets the scale itself, as the member has no initializer in the class and this path skips the
// correction above.
LevelItemData::LevelItemData(std::shared_ptr<ItemData> itemData, Platform::Vector2 position)
    : _itemData(std::move(itemData)), _position(position), _scale{1, 1} {}

LevelItemData LevelItemData::FromJson(const nlohmann::json& json, const AssetLookup& lookup) {
    LevelJson::RequireObject(json, "Items");
    Platform::Vector2 position;
    Platform::Vector2 scale{1, 1};
    float rotation = 0;
    bool overrideSorting = false, isFlipped = false;
    int sortingOrder = 0;
    LevelJson::Read(json, "Position", position);
    LevelJson::Read(json, "Rotation", rotation);
    LevelJson::Read(json, "Scale", scale);
    LevelJson::Read(json, "OverrideSorting", overrideSorting);
    LevelJson::Read(json, "SortingOrder", sortingOrder);
    LevelJson::Read(json, "IsFlipped", isFlipped);
    // An item name that finds nothing is not an error here: the placement is kept with a null item
    // type, which LevelData's count skips and IsCollectable rejects. The empty SimpleGuid only
    // fills the unused child id parameter.
    return LevelItemData(lookup.FindItem(LevelJson::ReadName(json, "ItemData")), position, sortingOrder, isFlipped,
                         ReadId(json, "Id"), SimpleGuid(), overrideSorting, rotation, scale,
                         lookup.FindSprite(LevelJson::ReadName(json, "OverrideSprite")));
}

bool LevelItemData::IsCollectable() const {
    // The message carries the placement's id, so the entry can be found in the level's data.
    if (!_itemData) throw Platform::NullReferenceException("The placement " + _id.ToString() + " has no item type.");
    return _itemData->IsCollectible();
}

}  // namespace ZuvodoRazidav::InGame::Data
