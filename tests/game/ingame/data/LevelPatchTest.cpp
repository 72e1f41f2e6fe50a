/*
 * Applies patches to lists of placed items and checks the resulting order, field values and log
 * lines. LevelPatchApplier works through the modifications in sequence and returns a new list, so
 * each change sees the effect of those before it. LevelData::ApplyPatch then takes that list
 * together with the patch, from which it reads the background and mirroring. Optional fields carry
 * the central rule: an absent value keeps what was there, while a present one replaces it, even if
 * it is false.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "game/ModelTest.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelPatchApplier.h"
#include "game/ingame/data/LevelPatchData.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::InGame::Data;
// An Opt built from {} is absent, which is different from holding false or zero.
template <typename T>
using Opt = Kivo::Core::Types::Optional::OptionalValue<T>;

// The first byte is printed fourth, so Id(4) reads 000000a0-... and ends in 04. It is therefore
// not the a0000000-... id in the JSON test. The unnamed namespace keeps this helper apart from the
// one of the same name in LevelModelTest.cpp.
SimpleGuid Id(std::uint8_t last) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[0] = 0xA0;
    bytes[15] = last;
    return SimpleGuid(bytes);
}

// Apart from the item and the position, nothing is given, so a Modify made here must leave the
// remaining fields of its target alone.
LevelItemDataModification Change(ModificationType type, SimpleGuid target, std::shared_ptr<ItemData> item = nullptr,
                                 Opt<Platform::Vector2> position = {}) {
    return LevelItemDataModification(type, target, std::move(item), position, {}, {}, {}, {}, {}, nullptr);
}

// By default the patch has no mirroring value and no background, which tells the level to keep its
// own.
LevelPatchData Patch(std::vector<LevelItemDataModification> changes, Opt<bool> isFlippable = {},
                     std::shared_ptr<const Platform::Sprite> background = nullptr) {
    LevelPatchData::Fields fields;
    fields.Modifications = std::move(changes);
    fields.BackgroundSprite = std::move(background);
    fields.IsFlippable = isFlippable;
    return LevelPatchData("patch", std::move(fields));
}

class LevelPatchTest : public ModelTest {
protected:
    std::shared_ptr<ItemData> shell = std::make_shared<ItemData>("Shell", ItemData::Fields{});
    std::shared_ptr<ItemData> star = std::make_shared<ItemData>("Star", ItemData::Fields{});
    std::shared_ptr<const Platform::Sprite> picture = std::make_shared<Platform::Sprite>();

    // The number is used for the id, the sorting order and the rotation, so Placed(2) has order 2
    // and rotation 20. With the uneven scale {2, 3} and the override sprite, a field that is lost
    // or mixed up during a rebuild shows in the checks.
    LevelItemData Placed(std::uint8_t id, Platform::Vector2 position = {}) {
        return LevelItemData(shell, position, id, id % 2 == 1, Id(id), {}, true, 10.0f * id, {2, 3}, picture);
    }

    // Returns text so that a failed match prints readable ids; order and duplicates are preserved,
    // as the tests depend on both.
    static std::vector<std::string> Ids(const std::vector<LevelItemData>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item.Id().ToString());
        return ids;
    }
};

TEST_F(LevelPatchTest, RemoveAddModifyInOrderWithCounts) {
    const std::vector<LevelItemData> base{Placed(1), Placed(2), Placed(3)};
    // From [1, 2, 3] the Remove leaves [1, 3], the Add appends to give [1, 3, 4], and the Modify
    // changes 1 where it stands.
    const auto patch = Patch({Change(ModificationType::Remove, Id(2)), Change(ModificationType::Add, Id(4), star, Platform::Vector2{5, 6}),
                              Change(ModificationType::Modify, Id(1), nullptr, Platform::Vector2{7, 8})});
    const auto result = LevelPatchApplier::Apply(base, patch);
    EXPECT_THAT(Ids(result), testing::ElementsAre(Id(1).ToString(), Id(3).ToString(), Id(4).ToString()));
    // Just the position was present in the change; the other values come from Placed(1).
    const LevelItemData& a = result[0];
    EXPECT_EQ(a.Position().x, 7);
    EXPECT_EQ(a.Position().y, 8);
    EXPECT_EQ(a.GetItemData(), shell);
    EXPECT_EQ(a.SortingOrder(), 1);
    EXPECT_TRUE(a.IsFlipped());
    EXPECT_TRUE(a.OverrideSorting());
    EXPECT_EQ(a.Rotation(), 10);
    EXPECT_EQ(a.Scale().y, 3);
    EXPECT_EQ(a.OverrideSprite(), picture);
    // An Add has no old placement to fall back on, so absent fields take defaults: scale 1,
    // sorting order 0 and not flipped.
    const LevelItemData& d = result[2];
    EXPECT_EQ(d.GetItemData(), star);
    EXPECT_EQ(d.Position().x, 5);
    EXPECT_EQ(d.Scale().x, 1);
    EXPECT_EQ(d.SortingOrder(), 0);
    EXPECT_FALSE(d.IsFlipped());
    EXPECT_EQ(base.size(), 3u);  // the base list is left alone
    // One matching line is demanded, and its total follows from 3 + 1 - 1 = 3.
    EXPECT_THAT(LogLines("Patch applied"),
                testing::ElementsAre(testing::HasSubstr(
                    "[LevelPatchApplier] Patch applied: +1 added, -1 removed, ~1 modified. Final count: 3")));
}

TEST_F(LevelPatchTest, ModifyWithNothingPresentRebuildsThePlacementUnchanged) {
    const LevelItemData old = Placed(3, {1, 2});
    // A null item and a null sprite in a change mean "keep", as absent optionals do. The old
    // placement has non-default values in the compared fields, so a reset to defaults would be
    // noticed.
    const LevelItemData same = LevelPatchApplier::ApplyModification(old, Change(ModificationType::Modify, Id(3)));
    EXPECT_EQ(same.Id(), old.Id());
    EXPECT_EQ(same.GetItemData(), old.GetItemData());
    EXPECT_EQ(same.Position().x, old.Position().x);
    EXPECT_EQ(same.SortingOrder(), old.SortingOrder());
    EXPECT_EQ(same.IsFlipped(), old.IsFlipped());
    EXPECT_EQ(same.OverrideSorting(), old.OverrideSorting());
    EXPECT_EQ(same.Rotation(), old.Rotation());
    EXPECT_EQ(same.Scale().x, old.Scale().x);
    EXPECT_EQ(same.OverrideSprite(), old.OverrideSprite());
}

TEST_F(LevelPatchTest, TheIndexFollowsTheChanges) {
    const std::vector<LevelItemData> base{Placed(1), Placed(2)};
    // Modify of an added id; Remove and then Modify of one id; Add of an existing id.
    const auto patch = Patch({Change(ModificationType::Add, Id(5), star),
                              Change(ModificationType::Modify, Id(5), shell),
                              Change(ModificationType::Remove, Id(1)),
                              Change(ModificationType::Modify, Id(1)),
                              Change(ModificationType::Add, Id(2), star),
                              Change(ModificationType::Modify, Id(2), nullptr, Platform::Vector2{9, 9})});
    const auto result = LevelPatchApplier::Apply(base, patch);
    ASSERT_THAT(Ids(result), testing::ElementsAre(Id(2).ToString(), Id(5).ToString(), Id(2).ToString()));
    EXPECT_EQ(result[1].GetItemData(), shell);
    EXPECT_EQ(result[0].Position().x, 0);  // the base placement of id 2 is not the one modified
    EXPECT_EQ(result[2].Position().x, 9);
    // The Modify of the removed id is reported once and the changes after it still run.
    EXPECT_THAT(ConsoleLines("not found"),
                testing::ElementsAre(testing::HasSubstr("Modify: item with ID " + Id(1).ToString() +
                                                        " not found in base items")));
}

TEST_F(LevelPatchTest, MissingTargetsUnknownTypesAndEmptyAddsAreSkipped) {
    const std::vector<LevelItemData> base{Placed(1)};
    // Three changes that leave the list as it is: a Remove of an id not present, a type number
    // without a meaning here, and an Add with the empty id.
    const auto patch = Patch({Change(ModificationType::Remove, Id(9)), Change(static_cast<ModificationType>(7), Id(1)),
                              Change(ModificationType::Add, SimpleGuid(), star)});
    const auto result = LevelPatchApplier::Apply(base, patch);
    EXPECT_THAT(Ids(result), testing::ElementsAre(Id(1).ToString()));
    EXPECT_THAT(ConsoleLines("Remove: item"), testing::SizeIs(1));
    EXPECT_THAT(ConsoleLines("Unknown modification type: 7"), testing::SizeIs(1));
    // The added figure counts the Add with the empty id although no placement results from it, so
    // +1 stands beside a final count of 1.
    EXPECT_THAT(LogLines("Patch applied"), testing::ElementsAre(testing::HasSubstr("+1 added, -0 removed, ~0 modified. Final count: 1")));
}

TEST_F(LevelPatchTest, EmptyPatchReturnsTheBaseAndStillAppliesBackgroundAndMirroring) {
    const std::vector<LevelItemData> base{Placed(1), Placed(2)};
    auto background = std::make_shared<Platform::Sprite>();
    const auto patch = Patch({}, Opt<bool>(false), background);
    LevelData::Fields fields;
    fields.Id = "Level";
    fields.Items = base;
    LevelData level("level", std::move(fields));
    // The applier deals with the placements alone; background and mirroring take effect in
    // ApplyPatch, which is why it is needed even when there are no modifications.
    level.ApplyPatch(LevelPatchApplier::Apply(level.Items(), patch), patch);
    EXPECT_THAT(Ids(level.Items()), testing::ElementsAre(Id(1).ToString(), Id(2).ToString()));
    EXPECT_EQ(level.BackgroundSprite(), background);
    EXPECT_FALSE(level.IsFlippable());
    EXPECT_THAT(LogLines("No modifications in patch, returning base items unchanged"), testing::SizeIs(1));

    // Handing the level its own items back isolates the patch-wide fields: a present true undoes
    // the earlier false, and the absent value in the next patch leaves it true.
    level.ApplyPatch(level.Items(), Patch({}, Opt<bool>(true)));
    EXPECT_TRUE(level.IsFlippable());
    EXPECT_EQ(level.BackgroundSprite(), background);  // no background in the patch: kept
    level.ApplyPatch(level.Items(), Patch({}));
    EXPECT_TRUE(level.IsFlippable());
}

// Applying is not idempotent, because an Add does not look for an existing id. Start from the
// unpatched list when a patch has to be applied again.
TEST_F(LevelPatchTest, ApplyingTwiceAddsTwice) {
    const auto patch = Patch({Change(ModificationType::Add, Id(4), star)});
    const auto once = LevelPatchApplier::Apply({Placed(1)}, patch);
    const auto twice = LevelPatchApplier::Apply(once, patch);
    EXPECT_THAT(Ids(twice), testing::ElementsAre(Id(1).ToString(), Id(4).ToString(), Id(4).ToString()));
}

TEST_F(LevelPatchTest, PatchReadsItsJsonForm) {
    AssetLookup lookup;
    lookup.Item = [&](std::string_view name) { return name == "Star" ? star : nullptr; };
    // An optional is written as a pair of _HasValue and _Value. Rotation has the value 9 but
    // _HasValue false, so it must be read as absent.
    const auto json = nlohmann::json::parse(R"({"BaseBundleVersion": 1, "IsFlippable": {"_HasValue": true, "_Value": false},
        "Modifications": [{"Type": 0, "TargetId": "a0000000-0000-0000-0000-000000000004", "ItemData": "Star",
                           "Position": {"_HasValue": true, "_Value": [3, 4]}, "Rotation": {"_HasValue": false, "_Value": 9}}]})");
    const auto patch = LevelPatchData::FromJson("level05_v1_to_v2", json, lookup);
    EXPECT_EQ(patch->BaseBundleVersion(), 1);
    // Checked before Value is read; a present false asks for mirroring to be switched off, which
    // an absent value would not do.
    ASSERT_TRUE(patch->IsFlippable().HasValue());
    EXPECT_FALSE(patch->IsFlippable().Value());
    ASSERT_EQ(patch->Modifications().size(), 1u);
    const auto& change = patch->Modifications()[0];
    EXPECT_EQ(change.Type(), ModificationType::Add);
    EXPECT_EQ(change.TargetId().ToString(), "a0000000-0000-0000-0000-000000000004");
    EXPECT_EQ(change.GetItemData(), star);
    EXPECT_EQ(change.Position().Value().y, 4);
    EXPECT_FALSE(change.Rotation().HasValue());
}

}  // namespace
}  // namespace GameTests
