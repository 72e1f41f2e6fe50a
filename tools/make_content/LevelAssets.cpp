/*
 * Turns generated levels and patches into the JSON and sprites of a bundle. LevelBundle adds the
 * level's data, its two pictures and then each item kind through AddKind; PatchBundle does the
 * same for a patch's data, new background and one added kind. Assets refer to each other by name,
 * so a name written into the JSON must be the very one its sprite or item type is added under.
 */
#include "make_content/LevelAssets.h"

#include "make_content/ItemArt.h"
#include "make_content/SceneArt.h"

namespace Spyglade::Tools {

using Json = nlohmann::ordered_json;

namespace {

Json Vector(Platform::Vector2 v) { return Json::array({v.x, v.y}); }

// Present and Absent both write a _Value, so the flag alone tells a real zero from a value not
// given: Present(0) and Absent(0) differ only in _HasValue.
Json Present(Json value) { return Json{{"_HasValue", true}, {"_Value", std::move(value)}}; }
Json Absent(Json value) { return Json{{"_HasValue", false}, {"_Value", std::move(value)}}; }

// item.kind must be a valid index into kinds; what is written is that kind's name, under which
// AddKind stores the item type.
Json ItemJson(const Placement& item, const std::vector<ItemKind>& kinds) {
    return Json{{"Id", item.id},
                {"ChildItemId", ""},
                {"ItemData", kinds[item.kind].name},
                {"Position", Vector(item.position)},
                {"Rotation", item.rotation},
                {"Scale", Vector(item.scale)},
                {"OverrideSorting", false},
                {"SortingOrder", item.sortingOrder},
                {"IsFlipped", item.flipped},
                {"OverrideSprite", nullptr}};
}

// Modification writes these as numbers, so renumbering them changes the stored patches.
enum class Change { Add = 0, Remove = 1, Modify = 2 };

// A modification with nothing present; the caller sets what it changes.
Json Modification(Change type, const std::string& target) {
    return Json{{"Type", static_cast<int>(type)},
                {"TargetId", target},
                {"ItemData", nullptr},
                {"Position", Absent(Vector({0, 0}))},
                {"Rotation", Absent(0)},
                {"Scale", Absent(Vector({0, 0}))},
                {"OverrideSorting", Absent(false)},
                {"SortingOrder", Absent(0)},
                {"IsFlipped", Absent(false)},
                {"OverrideSprite", nullptr}};
}

}  // namespace

// The shadow flag decides both the sprite name and the offset, and AddKind tests the same flag
// before adding the picture, so a shadow is named only where its sprite is added.
Json LevelAssets::ItemData(const ItemKind& kind) {
    return Json{{"Sprite", kind.SpriteName()},
                {"Template", nullptr},
                {"ItemType", static_cast<int>(kind.type)},
                {"CustomCollectKey", kind.customCollectKey},
                {"ShadowSprite", kind.shadow ? Json(kind.ShadowName()) : Json(nullptr)},
                {"ShadowOffset", Vector(kind.shadow ? Platform::Vector2{0.25f, -0.375f} : Platform::Vector2{0, 0})}};
}

// Items keep the order of level.items. The two flip fields are written from one flag, as
// opposites, so they cannot disagree.
Json LevelAssets::LevelData(const LevelDesign& level) {
    Json items = Json::array();
    for (const Placement& item : level.items) items.push_back(ItemJson(item, level.kinds));
    return Json{{"Id", level.name},
                {"BackgroundSprite", BackgroundName},
                {"LevelEndImage", EndPictureName},
                {"Items", std::move(items)},
                {"IsFlippable", !level.unflippable},
                {"Unflippable", level.unflippable}};
}

// patch.moved and patch.removed are indices into the level before the patch, so base must be the
// level the patch was made from. They serve only to look up the ids that the modifications target.
Json LevelAssets::LevelPatchData(const LevelDesign& base, const PatchDesign& patch, const std::string& backgroundName) {
    Json move = Modification(Change::Modify, base.items[patch.moved].id);
    move["Position"] = Present(Vector(patch.movedTo));
    Json removal = Modification(Change::Remove, base.items[patch.removed].id);
    Json addition = Modification(Change::Add, patch.added.id);
    addition["ItemData"] = patch.addedKind.name;
    addition["Position"] = Present(Vector(patch.added.position));
    addition["Rotation"] = Present(patch.added.rotation);
    addition["Scale"] = Present(Vector(patch.added.scale));
    addition["SortingOrder"] = Present(patch.added.sortingOrder);
    addition["IsFlipped"] = Present(patch.added.flipped);
    return Json{{"LevelData", nullptr},
                {"BaseBundleVersion", 1},
                {"Modifications", Json::array({std::move(move), std::move(removal), std::move(addition)})},
                {"BackgroundSprite", backgroundName},
                {"IsFlippable", Absent(false)}};
}

// The kind's name is also the file stem, so kinds in one bundle need different names: a kind named
// Star with a shadow gives sprites/Star.png, sprites/Star_Shadow.png and items/Star.json.
void LevelAssets::AddKind(BundleContent& bundle, const ItemKind& kind) {
    bundle.AddSprite(kind.SpriteName(), "sprites/" + kind.name + ".png", ItemArt::Item(kind), SceneBounds::PixelsPerUnit);
    if (kind.shadow)
        bundle.AddSprite(kind.ShadowName(), "sprites/" + kind.name + "_Shadow.png", ItemArt::Shadow(kind),
                         SceneBounds::PixelsPerUnit);
    bundle.AddJson(kind.name, "ItemData", "items/" + kind.name + ".json", ItemData(kind));
}

BundleContent LevelAssets::LevelBundle(const LevelDesign& level, const LevelPictures& pictures) {
    BundleContent bundle;
    // The asset goes by the lower-case id (level05), while the Id field inside it holds the name
    // (Level05).
    bundle.AddJson(level.id, "LevelData", level.id + ".json", LevelData(level));
    bundle.AddSprite(BackgroundName, "sprites/Background.png",
                     {pictures.background, SceneBounds::BackgroundWidth, SceneBounds::BackgroundHeight, {}},
                     SceneBounds::PixelsPerUnit);
    // The level-success screen shows it as a picture of 1024 × 768 on the interface's scale.
    bundle.AddSprite(EndPictureName, "sprites/LevelEnd.png",
                     {pictures.endPicture, SceneArt::EndPictureWidth, SceneArt::EndPictureHeight, {}}, 100);
    for (const ItemKind& kind : level.kinds) AddKind(bundle, kind);
    return bundle;
}

BundleContent LevelAssets::PatchBundle(const LevelDesign& base, const PatchDesign& patch, const std::string& patchName,
                                       const std::string& background) {
    // One string, "Background_v2", names the sprite and fills the patch's BackgroundSprite; it
    // differs from the name LevelBundle gives its background.
    const std::string backgroundName = std::string(BackgroundName) + "_v2";
    BundleContent bundle;
    bundle.AddJson(patchName, "LevelPatchData", patchName + ".json", LevelPatchData(base, patch, backgroundName));
    bundle.AddSprite(backgroundName, "sprites/Background_v2.png",
                     {background, SceneBounds::BackgroundWidth, SceneBounds::BackgroundHeight, {}},
                     SceneBounds::PixelsPerUnit);
    // The moved and removed items are targeted by id, so only the added kind has to come along.
    AddKind(bundle, patch.addedKind);
    return bundle;
}

}  // namespace Spyglade::Tools
