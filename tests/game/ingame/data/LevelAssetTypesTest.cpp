/*
 * Loads levels and level patches from asset bundles zipped in memory, where assets refer to each
 * other by name. The asset types must be registered before a bundle's assets are loaded, which the
 * fixture sees to. One test follows a level through to a patched state, the other checks that
 * faulty data yields no asset.
 */
#include <gtest/gtest.h>

#include "game/ModelTest.h"
#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelPatchApplier.h"
#include "game/ingame/data/LevelPatchData.h"
#include "platform/resources/AssetBundle.h"
#include "support/AssetFiles.h"

namespace GameTests {
namespace {

using namespace ZuvodoRazidav::InGame::Data;

class LevelAssetTypesTest : public ModelTest {
protected:
    // Registration comes after the base set-up and before any test builds a bundle.
    void SetUp() override {
        ModelTest::SetUp();
        LevelAssetTypes::Register();
    }
};

TEST_F(LevelAssetTypesTest, LevelAndPatchLoadFromBundlesWithTheirNamedAssets) {
    Testing::AssetFiles files;
    // Each sprite gets an asset name separate from its file name; the JSON below refers to the
    // asset names.
    files.File("bg.png", Testing::AssetFiles::Png(8, 8)).Sprite("Background", "bg.png", {0, 0, 8, 8});
    files.File("shell.png", Testing::AssetFiles::Png(4, 4)).Sprite("Shell_Sprite", "shell.png", {0, 0, 4, 4});
    files.Add({"Shell", "ItemData", "items/Shell.json", std::nullopt})
        .File("items/Shell.json", R"({"Sprite": "Shell_Sprite", "Template": null, "ItemType": 0, "CustomCollectKey": "",
                                      "ShadowSprite": null, "ShadowOffset": [0.25, -0.375]})");
    // Both placements name the same item type but have their own ids and sorting orders, 3 and 4,
    // by which they can be told apart after the patch.
    files.Add({"level05", "LevelData", "level05.json", std::nullopt})
        .File("level05.json", R"({"Id": "Level05", "BackgroundSprite": "Background", "LevelEndImage": null,
            "Items": [{"Id": "11111111-0000-0000-0000-000000000001", "ChildItemId": "", "ItemData": "Shell",
                       "Position": [1, 2], "Rotation": 0, "Scale": [1, 1], "OverrideSorting": false, "SortingOrder": 3,
                       "IsFlipped": false, "OverrideSprite": null},
                      {"Id": "11111111-0000-0000-0000-000000000002", "ChildItemId": "", "ItemData": "Shell",
                       "Position": [3, 4], "Rotation": 0, "Scale": [1, 1], "OverrideSorting": false, "SortingOrder": 4,
                       "IsFlipped": false, "OverrideSprite": null}],
            "IsFlippable": true, "Unflippable": false})");
    std::string error;
    const auto bundle = Platform::AssetBundle::LoadFromMemory(files.Zip(), &error);
    ASSERT_TRUE(bundle) << error;
    const auto level = bundle->LoadAsset<LevelData>("level05", &error);
    ASSERT_TRUE(level) << error;
    // The JSON spells the id with a capital letter, yet the level reports it in lower case.
    EXPECT_EQ(level->Id(), "level05");
    ASSERT_EQ(level->Items().size(), 2u);
    // Equal pointers show that the item type was loaded once and shared, not copied for each
    // placement.
    EXPECT_EQ(level->Items()[0].GetItemData(), level->Items()[1].GetItemData());  // one asset named twice
    EXPECT_EQ(level->Items()[0].GetItemData()->ShadowOffset().y, -0.375f);
    // Counted by item type: the two shells make one entry of 2.
    EXPECT_EQ(level->GetItemDataCounts()[0], 2);
    ASSERT_TRUE(level->BackgroundSprite());

    Testing::AssetFiles patchFiles;
    // Aims one modification at the second placement's id. The fields marked as having no value
    // carry no change.
    patchFiles.Add({"patch", "LevelPatchData", "patch.json", std::nullopt})
        .File("patch.json", R"({"LevelData": null, "BaseBundleVersion": 1, "BackgroundSprite": null,
            "IsFlippable": {"_HasValue": false, "_Value": false},
            "Modifications": [{"Type": 1, "TargetId": "11111111-0000-0000-0000-000000000002", "ItemData": null,
                               "Position": {"_HasValue": false, "_Value": [0, 0]}, "OverrideSprite": null}]})");
    const auto patchBundle = Platform::AssetBundle::LoadFromMemory(patchFiles.Zip(), &error);
    ASSERT_TRUE(patchBundle) << error;
    const auto patch = patchBundle->LoadAsset<LevelPatchData>("patch", &error);
    ASSERT_TRUE(patch) << error;
    // Done in two steps: the applier works out the new item list from the current one, then the
    // level takes over that list along with the patch.
    level->ApplyPatch(LevelPatchApplier::Apply(level->Items(), *patch), *patch);
    ASSERT_EQ(level->Items().size(), 1u);
    // Sorting order 3 belongs to the first placement, so the one the patch targeted is gone.
    EXPECT_EQ(level->Items()[0].SortingOrder(), 3);
}

TEST_F(LevelAssetTypesTest, AnUnknownNameOrBadValueGivesNoAsset) {
    Testing::AssetFiles files;
    files.Add({"level01", "LevelData", "level01.json", std::nullopt})
        .File("level01.json", R"({"Id": "Level01", "Items": [{"Id": "11111111-0000-0000-0000-000000000001", "ItemData": "Nope"}]})");
    // The id is a number where text is expected.
    files.Add({"level02", "LevelData", "level02.json", std::nullopt}).File("level02.json", R"({"Id": 5})");
    std::string error;
    const auto bundle = Platform::AssetBundle::LoadFromMemory(files.Zip(), &error);
    // The bundle itself still opens; the faults come to light only when the single asset is
    // loaded.
    ASSERT_TRUE(bundle) << error;
    EXPECT_FALSE(bundle->LoadAsset<LevelData>("level01", &error));
    // The message has to name the reference that could not be found, so that the faulty entry can
    // be traced.
    EXPECT_NE(error.find("Nope"), std::string::npos) << error;
    EXPECT_FALSE(bundle->LoadAsset<LevelData>("level02", &error));
}

}  // namespace
}  // namespace GameTests
