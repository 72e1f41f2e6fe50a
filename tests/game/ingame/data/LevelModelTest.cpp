/*
 * Checks the level data classes without a running scene: how placements, items and ids are built,
 * normalized, counted and read from JSON. Small builder functions fill the field structs, so a
 * test names just the values it cares about. Items are shared pointers, and a placement refers to
 * its item by that pointer, which lets the tests compare identity instead of content. Console
 * errors are read back through the fixture, because a placement without an item is reported and
 * skipped rather than thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "game/ModelTest.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelItemData.h"
#include "game/ingame/data/SimpleGuid.h"
#include "kivo/core/exceptions/KivoAssertionException.h"
#include "platform/lang/GuidLayout.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::InGame::Data;

// The defaults give an item that counts towards a level's collectibles: type Collectible and no
// custom collect key. Changing either one takes it out of GetItemDataCounts.
std::shared_ptr<ItemData> Item(std::string name, ItemType type = ItemType::Collectible, std::string key = {}) {
    ItemData::Fields fields;
    fields.ItemType = type;
    fields.CustomCollectKey = std::move(key);
    return std::make_shared<ItemData>(std::move(name), std::move(fields));
}

// Sets the final byte, which the text form does not move, so Id(1) prints as zeros ending in 01.
SimpleGuid Id(std::uint8_t last) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = last;
    return SimpleGuid(bytes);
}

// The two mirroring flags are separate inputs; how they combine is settled in
// FlippableUnlessUnflippable.
LevelData::Fields LevelFields(std::string id, std::vector<LevelItemData> items = {}, bool isFlippable = false,
                              bool unflippable = false) {
    LevelData::Fields fields;
    fields.Id = std::move(id);
    fields.Items = std::move(items);
    fields.IsFlippable = isFlippable;
    fields.Unflippable = unflippable;
    return fields;
}

class LevelModelTest : public ModelTest {};

TEST_F(LevelModelTest, NormalizeLevelIdKeepsLettersAndDigitsLowerCased) {
    // Letters and digits are judged by Unicode, not ASCII: Ä becomes ä and ß stays, while spaces,
    // dots, dashes and underscores vanish. A name made of separators alone ends up empty.
    const std::map<std::string, std::string> cases = {
        {"", ""},
        {"A-b_C 1", "abc1"},
        {"Level_01 Beach", "level01beach"},
        {"Straße.Ä", "straßeä"},
        {"ΔΕΛΤΑ-2", "δελτα2"},
        {"Ниво_٣", "ниво٣"},  // Cyrillic letters and an Arabic-Indic digit stay
        {"--__..", ""},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(LevelData::NormalizeLevelId(input), expected) << input;
}

TEST_F(LevelModelTest, IdIsNormalizedOnceAndEmptyStaysEmpty) {
    LevelData level("Level01", LevelFields("Beach_01"));
    EXPECT_EQ(level.Id(), "beach01");
    // Equal addresses show that both calls return the same stored string, so a caller may hold the
    // reference while the level lives.
    EXPECT_EQ(&level.Id(), &level.Id());
    LevelData unnamed("x", {});
    EXPECT_EQ(unnamed.Id(), "");
}

TEST_F(LevelModelTest, SimpleGuidTextUsesTheLittleEndianLayout) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t i = 0; i < 16; ++i) bytes[i] = i;
    const SimpleGuid id(bytes);
    // The first three groups are stored low byte first: bytes 00 01 02 03 print as 03020100, then
    // 04 05 as 0504 and 06 07 as 0706. The last eight bytes print in stored order.
    EXPECT_EQ(id.ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(SimpleGuid(id.ToGuid()), id);
    EXPECT_THAT(SimpleGuid(id.ToGuid()).Bytes(), testing::ElementsAreArray(bytes));
}

// A default id and sixteen zero bytes compare equal, so their hashes have to agree too, or a
// hashed container could hold both. IsEmpty is the one way shown here to tell them apart.
TEST_F(LevelModelTest, EmptyIdEqualsTheAllZeroIdButOnlyItIsEmpty) {
    const SimpleGuid empty;
    const SimpleGuid zero(std::array<std::uint8_t, 16>{});
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(zero.IsEmpty());
    EXPECT_EQ(empty, zero);
    EXPECT_EQ(empty.GetHashCode(), zero.GetHashCode());
    EXPECT_EQ(empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(zero.ToString(), empty.ToString());
    EXPECT_NE(Id(1), empty);
    EXPECT_EQ(std::hash<SimpleGuid>{}(Id(1)), Id(1).GetHashCode());
}

TEST_F(LevelModelTest, SimpleGuidOfAnotherLengthIsAFatalAssertion) {
    // Length 0 is listed on purpose: an empty byte list is rejected and does not become the empty
    // id.
    for (std::size_t length : {0u, 15u, 17u}) {
        std::vector<std::uint8_t> bytes(length);
        EXPECT_THROW(SimpleGuid{bytes}, Kivo::Core::Exceptions::KivoAssertionException) << length;
    }
}

TEST_F(LevelModelTest, NewIdsAreRandomVersion4) {
    const SimpleGuid first = SimpleGuid::New(), second = SimpleGuid::New();
    EXPECT_NE(first, second);
    // In the 8-4-4-4-12 text, index 14 is the version digit and index 19 holds the variant bits
    // 10xx, hence one of 8, 9, a or b.
    EXPECT_EQ(first.ToString()[14], '4');
    EXPECT_NE(std::string("89ab").find(first.ToString()[19]), std::string::npos);
}

TEST_F(LevelModelTest, PlacementReplacesAZeroScaleAndDropsTheChildId) {
    // The scale {0, 0} would make the item invisible, so it becomes {1, 1}. The child id passed as
    // Id(2) is discarded, while the placement's own Id(1) is kept.
    const LevelItemData zero(Item("a"), {1, 2}, 3, true, Id(1), Id(2), true, 45, {0, 0}, nullptr);
    EXPECT_EQ(zero.Scale().x, 1);
    EXPECT_EQ(zero.Scale().y, 1);
    EXPECT_TRUE(zero.ChildItemId().IsEmpty());
    EXPECT_EQ(zero.Id(), Id(1));
    EXPECT_EQ(zero.ItemSortingOrder(), 3);
    // The squared length decides: here it is about 2e-12 and counts as zero, whereas the next
    // placement has about 1e-10 and keeps its scale although y is 0.
    const LevelItemData tiny(Item("a"), {}, 0, false, Id(1), {}, false, 0, {1e-6f, 1e-6f}, nullptr);
    EXPECT_EQ(tiny.Scale().x, 1);
    const LevelItemData small(Item("a"), {}, 0, false, Id(1), {}, false, 0, {1e-5f, 0}, nullptr);
    EXPECT_EQ(small.Scale().x, 1e-5f);  // exactly 1e-5 squared is not below the limit

    const LevelItemData simple(Item("a"), {4, 5});
    EXPECT_TRUE(simple.Id().IsEmpty());
    EXPECT_EQ(simple.Scale().x, 1);
    EXPECT_EQ(simple.Rotation(), 0);
    EXPECT_FALSE(simple.IsFlipped());
}

// Of seven placements three are counted: star twice and shell once. The tree is left out for its
// type, the coin for being Custom, the keyed item for its collect key although it is Collectible,
// and the null entry for having no item. Star leads because it is placed first, not because of its
// name or declaration.
TEST_F(LevelModelTest, ItemDataCountsKeepFirstCountedOrderAndSkipMissingItems) {
    const auto shell = Item("Shell"), star = Item("Star"), coin = Item("Coin", ItemType::Custom, "coin");
    const auto keyed = Item("Keyed", ItemType::Collectible, "mushroom"), visual = Item("Tree", ItemType::Visual);
    LevelData level("Level07", LevelFields("", {LevelItemData(visual, {}), LevelItemData(star, {}), LevelItemData(shell, {}),
                                          LevelItemData(nullptr, {}), LevelItemData(star, {}), LevelItemData(coin, {}),
                                          LevelItemData(keyed, {})}));
    const LevelData::ItemDataCounts counts = level.GetItemDataCounts();
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(counts.Count(), 2);
    EXPECT_EQ(counts.Keys()[0], star);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts.Keys()[1], shell);
    EXPECT_EQ(counts[1], 1);
    // The message carries the level's name, which still identifies it when, as here, the id is
    // empty.
    EXPECT_THAT(console.ErrorTexts(),
                testing::Contains(testing::HasSubstr(
                    "LevelItemData with null ItemData found in LevelData \"Level07\". Skipping...")));
}

TEST_F(LevelModelTest, BoundsComeFromTheSpriteElseTheTemplatesFirstRenderer) {
    auto sprite = std::make_shared<Platform::Sprite>();
    // 200 x 100 pixels at 100 pixels per unit is 2 x 1 world units; the inner sprite below is 0.5
    // x 3, so the two results cannot be confused.
    sprite->rect = Platform::Rect{0, 0, 200, 100};
    sprite->pixelsPerUnit = 100;
    ItemData::Fields withSprite;
    withSprite.Sprite = sprite;
    EXPECT_EQ(ItemData("s", withSprite).Bounds(), sprite->GetBounds());

    auto inner = std::make_shared<Platform::Sprite>();
    inner->rect = Platform::Rect{0, 0, 50, 300};
    inner->pixelsPerUnit = 100;
    ItemData::Fields composite;
    // The renderer sits on a child and the root has none, so the search must go down the
    // hierarchy. The lambda holds its own shared pointer to the sprite, which keeps it alive for
    // as long as the template can be built.
    composite.Template = std::make_shared<Platform::Prefab>("Composite", [inner](Platform::GameObject& root) {
        Platform::GameObject* child = Platform::GameObject::Create("Child");
        child->GetTransform()->SetParent(root.GetTransform(), false);
        child->AddComponent<Platform::SpriteRenderer>()->SetSprite(inner);
    });
    const ItemData item("c", composite);
    EXPECT_TRUE(item.IsComposite());
    EXPECT_EQ(item.Bounds(), inner->GetBounds());
}

TEST_F(LevelModelTest, FlippableUnlessUnflippable) {
    // A false IsFlippable field does not forbid mirroring; in these cases it is Unflippable that
    // decides, and it wins over a true IsFlippable.
    EXPECT_TRUE(LevelData("l", LevelFields("l", {}, false, false)).IsFlippable());
    EXPECT_TRUE(LevelData("l", LevelFields("l", {}, true, false)).IsFlippable());
    EXPECT_FALSE(LevelData("l", LevelFields("l", {}, true, true)).IsFlippable());
}

TEST_F(LevelModelTest, LevelReadsItsJsonFormWithNamedAssets) {
    const auto shell = Item("Shell");
    auto background = std::make_shared<Platform::Sprite>();
    AssetLookup lookup;
    // Both lookups capture locals by reference, so they must not be used after this test returns.
    // An unknown name gives null.
    lookup.Item = [&](std::string_view name) { return name == "Shell" ? shell : nullptr; };
    lookup.Sprite = [&](std::string_view name) -> std::shared_ptr<const Platform::Sprite> {
        return name == "bg" ? background : nullptr;
    };
    const auto json = nlohmann::json::parse(R"({
        "Id": "Level_05", "BackgroundSprite": "bg", "LevelEndImage": null, "IsFlippable": true, "Unflippable": true,
        "Items": [
          {"Id": "03020100-0504-0706-0809-0a0b0c0d0e0f", "ChildItemId": "03020100-0504-0706-0809-0a0b0c0d0e0f",
           "ItemData": "Shell", "Position": [1.5, -2], "Rotation": 30, "Scale": [0, 0], "OverrideSorting": true,
           "SortingOrder": 7, "IsFlipped": true},
          {"ItemData": "Missing"}
        ]})");
    // The id "Level_05" goes through the same normalization as in the constructor, and the [0, 0]
    // scale and child id through the same placement rules.
    const auto level = LevelData::FromJson("level05", json, lookup);
    EXPECT_EQ(level->Name(), "level05");
    EXPECT_EQ(level->Id(), "level05");
    EXPECT_EQ(level->BackgroundSprite(), background);
    EXPECT_FALSE(level->IsFlippable());
    ASSERT_EQ(level->Items().size(), 2u);
    const LevelItemData& first = level->Items()[0];
    EXPECT_EQ(first.Id().ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_TRUE(first.ChildItemId().IsEmpty());
    EXPECT_EQ(first.GetItemData(), shell);
    EXPECT_EQ(first.Position().x, 1.5f);
    EXPECT_EQ(first.Position().y, -2.0f);
    EXPECT_EQ(first.Scale().x, 1.0f);
    EXPECT_EQ(first.SortingOrder(), 7);
    EXPECT_TRUE(first.IsFlipped() && first.OverrideSorting());
    // A name the lookup does not know leaves a placement with a null item in the list, so the
    // number and order of placements still match the JSON.
    EXPECT_EQ(level->Items()[1].GetItemData(), nullptr);

    // Absent fields are accepted, as the second entry above shows, but a present field that cannot
    // be read throws instead of falling back to a default.
    EXPECT_THROW(LevelData::FromJson("bad", nlohmann::json::parse(R"({"Items": [{"Id": "not a guid"}]})"), lookup),
                 Platform::FormatException);
    EXPECT_THROW(LevelData::FromJson("bad", nlohmann::json::parse(R"({"Items": [{"Position": [1]}]})"), lookup),
                 Platform::FormatException);
}

// The sorting layers: GameStartUpTest, once the game has its layer references.
TEST_F(LevelModelTest, ItemPropertiesFollowTheType) {
    struct Case {
        ItemType type;
        bool collectible, interactable;
    };
    // Custom is the type that separates the two properties: it can be interacted with but is not
    // collectible.
    for (const Case& c : {Case{ItemType::Collectible, true, true}, Case{ItemType::Visual, false, false},
                          Case{ItemType::Extra, false, false}, Case{ItemType::Custom, false, true}}) {
        const auto item = Item("i", c.type);
        EXPECT_EQ(item->IsCollectible(), c.collectible);
        EXPECT_EQ(item->IsInteractable(), c.interactable);
    }
    EXPECT_FALSE(Item("i")->HasCustomCollectBehaviour());
    EXPECT_TRUE(Item("i", ItemType::Custom, "coin")->HasCustomCollectBehaviour());
    EXPECT_EQ(Item("Shell")->ToString(), "Shell");
}

}  // namespace
}  // namespace GameTests
