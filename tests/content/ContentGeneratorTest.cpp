/*
 * Checks the content tree that the build generated, together with a fresh run of the generator,
 * against the rules that the tree's parts must keep with one another. The tests read manifests,
 * level bundles, the patch, embedded levels and configuration from the built tree, mostly as
 * parsed JSON, and compare them by name, id and checksum. One test writes a second tree to a
 * temporary folder, and another inspects the level designs in memory. The tests share only
 * constant paths and helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "make_content/ContentGenerator.h"
#include "make_content/LevelDesign.h"
#include "make_content/SceneArt.h"
#include "platform/io/File.h"
#include "platform/io/Md5.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/AssetIndex.h"
#include "platform/vendors/ads/AdView.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Platform::AssetBundle;
using Platform::AssetIndex;
using Spyglade::Tools::ContentGenerator;
using Spyglade::Tools::ItemKindType;
using Spyglade::Tools::LevelDesign;

// The content the build generated (tools/CMakeLists.txt).
const fs::path BuiltContent = SPYGLADE_CONTENT_DIR;
const fs::path Prod = BuiltContent / "server" / "bundles_v2" / "prod";
const fs::path Packaged = BuiltContent / "packaged";

// A missing or malformed file surfaces as an exception or a parse error, which fails the calling
// test.
Json ReadJson(const fs::path& file) { return Json::parse(Platform::IO::File::ReadAllText(file)); }

// The name includes the version and appears twice in the path: "level05_v2" gives
// levels/level05_v2/android/level05_v2.bundle under Prod.
fs::path LevelBundlePath(const std::string& name) { return Prod / "levels" / name / "android" / (name + ".bundle"); }

// Keys are paths relative to root with forward slashes, so trees under different roots compare
// equal when their files do. Directories are left out, which means an empty folder makes no
// difference. The values are whole file contents, held in memory.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).generic_string()] = Platform::IO::File::ReadAllBytes(entry.path());
    return files;
}

class ContentGeneratorTest : public Testing::PlatformTest {
protected:
    // A failed load is recorded without ending the test, because a function that returns a value
    // cannot use the ASSERT macros. Callers must therefore check the result for null before they
    // use it.
    std::shared_ptr<AssetBundle> Open(const fs::path& file) {
        std::string error;
        auto bundle = AssetBundle::LoadFromFile(file, &error);
        EXPECT_NE(bundle, nullptr) << file << ": " << error;
        return bundle;
    }
    // Looks the asset up in the index by name and type together, then parses the bundle file that
    // the index entry points to. The index must come from the same bundle. A missing entry records
    // a failure and yields a null Json, so the caller goes on with no fields to read.
    static Json AssetJson(const AssetBundle& bundle, const AssetIndex& index, const std::string& name, const std::string& type) {
        const auto* entry = index.Find(name, type);
        if (!entry) {
            ADD_FAILURE() << "no " << type << " named " << name;
            return Json();
        }
        return Json::parse(*bundle.LoadText(entry->file));
    }
};

TEST_F(ContentGeneratorTest, AnotherRunGivesTheSameBytesAsTheBuilds) {
    const fs::path out = TempDir() / "content";
    // Writes into the test's own temporary folder, leaving the built tree that the other tests
    // read untouched.
    ContentGenerator().Write(out);
    // Map equality covers both paths and bytes, so a missing, extra or altered file fails here.
    // Anything in the output that depends on the time or on chance would show up as a difference.
    EXPECT_EQ(FilesUnder(out), FilesUnder(BuiltContent));
}

TEST_F(ContentGeneratorTest, PicturesCarryNoTimeChunk) {
    for (const auto& [name, bytes] : FilesUnder(Packaged / "Resources" / "EmbeddedLevels")) {
        if (!name.ends_with(".png")) continue;
        // tIME is the PNG chunk that holds the last modification time. Its presence would make the
        // bytes change from run to run and with them the checksums in the manifests. The search
        // runs over the raw bytes of the whole file, not over parsed chunks.
        EXPECT_EQ(bytes.find("tIME"), std::string::npos) << name;
    }
}

// Level 1 is the tutorial; the others fill the scene.
TEST_F(ContentGeneratorTest, LevelsFollowTheirLayoutRules) {
    ContentGenerator generator;
    for (int number = 1; number <= ContentGenerator::LevelCount; ++number) {
        SCOPED_TRACE(number);
        const LevelDesign level = generator.Level(number);
        EXPECT_TRUE(level.IsClear());
        // The single zero before the number gives two-digit names only up to level 9.
        EXPECT_EQ(level.name, "Level0" + std::to_string(number));
        EXPECT_EQ(level.id, "level0" + std::to_string(number));
        std::set<std::size_t> collectibleKinds;
        int decorations = 0, mushrooms = 0;
        for (const auto& item : level.items) {
            const auto& kind = level.kinds[item.kind];
            // The order of the branches matters: counted kinds are taken first, so the mushroom
            // branch sees only collectibles that are not counted. An uncounted collectible with
            // another key adds to none of the tallies.
            if (kind.IsCounted()) collectibleKinds.insert(item.kind);
            else if (kind.type != ItemKindType::Collectible) ++decorations;
            else if (kind.customCollectKey == "mushroom") ++mushrooms;
        }
        EXPECT_EQ(mushrooms, 3) << "the seasonal event's, beside the counted collectibles";
        for (const auto& kind : level.kinds) {
            EXPECT_GE(kind.pixels, 48) << kind.name;
            EXPECT_LE(kind.pixels, 128) << kind.name;
        }
        const int collectibles = static_cast<int>(level.CollectibleCount());
        if (number == 1) {
            EXPECT_EQ(collectibles, 6);
            EXPECT_EQ(collectibleKinds.size(), 3u);
            EXPECT_EQ(decorations, 0);
            // The tutorial's first item must sit exactly at the origin, and the loop below
            // therefore starts at index 1.
            EXPECT_EQ(level.items[0].position.x, 0);
            EXPECT_EQ(level.items[0].position.y, 0);
            for (std::size_t i = 1; i < level.items.size(); ++i) {
                const auto at = level.items[i].position;
                // The remaining items keep clear of the middle: low enough or far enough to the
                // side is sufficient. For example, (5, -10) passes by its height and (12, 20) by
                // its distance from the centre line, while (5, 0) fails both.
                EXPECT_TRUE(at.y <= -8 || std::abs(at.x) >= 12) << at.x << ", " << at.y;
                EXPECT_LE(std::abs(at.x), 18);
                EXPECT_GE(at.y, -20);
                EXPECT_LE(at.y, 30);
            }
        } else {
            EXPECT_GE(collectibles, 15);
            EXPECT_LE(collectibles, 30);
            EXPECT_GE(collectibleKinds.size(), 5u);
            EXPECT_LE(collectibleKinds.size(), 8u);
            EXPECT_GE(decorations, 4);
            EXPECT_LE(decorations, 8);
        }
    }
}

TEST_F(ContentGeneratorTest, ManifestsListEveryLevelWithTheChecksumOfItsFile) {
    const Json server = ReadJson(Prod / "manifests" / "1_0_0.json");
    const Json packaged = ReadJson(Packaged / "Bundles" / "manifests" / "1_0_0.json");
    EXPECT_EQ(server["build_index"], 2);
    EXPECT_EQ(packaged["build_index"], 1);
    // Both manifests are held to the same bundle files under Prod. The packaged one is checked
    // against the server's copies too, so its level05 entry must match the server's level05_v1
    // file.
    for (const Json* manifest : {&server, &packaged}) {
        EXPECT_EQ((*manifest)["version"], "1.0.0");
        EXPECT_EQ((*manifest)["level_order"], "level01,level02,level03,level04,level05,level06,level07,level08");
        ASSERT_EQ((*manifest)["bundles"].size(), 8u);
        for (const Json& entry : (*manifest)["bundles"]) {
            // Rebuilds the bundle's name from the entry: "level05" with version 2 becomes
            // "level05_v2". A wrong version thus leads to another file and a different checksum.
            const std::string name = entry["name"].get<std::string>() + "_v" + std::to_string(entry["version"].get<int>());
            EXPECT_EQ(entry["android_checksum"], Platform::IO::Md5::HexOfFile(LevelBundlePath(name))) << name;
            EXPECT_EQ(entry["min_version"], 1);
        }
    }
    // Index 4 exists because the loop above asserted eight entries. The position also matters:
    // level05 must stand fifth, as in level_order.
    const Json& patched = server["bundles"][4];
    EXPECT_EQ(patched["name"], "level05");
    EXPECT_EQ(patched["version"], 2);
    EXPECT_EQ(patched["patch"]["from_version"], 1);
    const fs::path patch = Prod / "patches" / "level05_v1_to_v2" / "android" / "level05_v1_to_v2.bundle";
    EXPECT_EQ(patched["patch"]["android_checksum"], Platform::IO::Md5::HexOfFile(patch));
    // The packaged manifest stays at the first version and offers no patch, so the two manifests
    // differ for this level.
    EXPECT_EQ(packaged["bundles"][4]["version"], 1);
    EXPECT_FALSE(packaged["bundles"][4].contains("patch"));
}

// Every asset a level names is in its bundle, of the type named, and its sprites load.
TEST_F(ContentGeneratorTest, ALevelBundleHoldsItsLevelItsItemTypesAndTheirSprites) {
    for (int number = 1; number <= ContentGenerator::LevelCount; ++number) {
        SCOPED_TRACE(number);
        const std::string id = "level0" + std::to_string(number);
        // Opens the first version of each level, including level05, whose second version is
        // examined by the patch test.
        auto bundle = Open(LevelBundlePath(id + "_v1"));
        ASSERT_NE(bundle, nullptr);
        const AssetIndex index = AssetIndex::Parse(*bundle->LoadText("assets.json"));
        ASSERT_EQ(index.OfType("LevelData").size(), 1u);
        const Json level = AssetJson(*bundle, index, id, "LevelData");
        EXPECT_EQ(level["Id"], "Level0" + std::to_string(number));
        EXPECT_EQ(level["Unflippable"], number == 1);

        std::string error;
        auto background = bundle->LoadAsset<Platform::Sprite>(level["BackgroundSprite"].get<std::string>(), &error);
        ASSERT_NE(background, nullptr) << error;
        EXPECT_EQ(background->texture->Width(), 1536);
        EXPECT_EQ(background->texture->Height(), 2048);
        EXPECT_EQ(background->pixelsPerUnit, 16);
        auto end = bundle->LoadAsset<Platform::Sprite>(level["LevelEndImage"].get<std::string>(), &error);
        ASSERT_NE(end, nullptr) << error;
        EXPECT_EQ(end->texture->Width(), 1024);
        EXPECT_EQ(end->texture->Height(), 768);

        std::set<std::string> ids;
        for (const Json& item : level["Items"]) {
            // The insertion reports false for an id already seen. Ids must be unique within a
            // level because patch changes find their target by id alone.
            EXPECT_TRUE(ids.insert(item["Id"].get<std::string>()).second);
            EXPECT_EQ(item["Id"].get<std::string>().size(), 36u);
            const Json kind = AssetJson(*bundle, index, item["ItemData"].get<std::string>(), "ItemData");
            auto sprite = bundle->LoadAsset<Platform::Sprite>(kind["Sprite"].get<std::string>(), &error);
            ASSERT_NE(sprite, nullptr) << error;
            EXPECT_GE(sprite->GetPhysicsShapeCount(), 1);
            // A shadow is optional and null means none, but one that is named has to load.
            if (!kind["ShadowSprite"].is_null()) {
                EXPECT_NE(bundle->LoadAsset<Platform::Sprite>(kind["ShadowSprite"].get<std::string>(), &error), nullptr) << error;
            }
        }
        // Also covers sprites that no item or level field names: if one listed in the index fails
        // to load, the counts differ.
        EXPECT_EQ(bundle->LoadAllAssets<Platform::Sprite>(&error).size(), index.OfType("Sprite").size()) << error;
        bundle->Unload();
    }
}

// The patch made of level 5's first version gives its second: a move, a removal, an addition and a
// new background.
TEST_F(ContentGeneratorTest, ThePatchTurnsTheFirstVersionIntoTheSecond) {
    auto first = Open(LevelBundlePath("level05_v1"));
    auto second = Open(LevelBundlePath("level05_v2"));
    auto patch = Open(Prod / "patches" / "level05_v1_to_v2" / "android" / "level05_v1_to_v2.bundle");
    ASSERT_TRUE(first && second && patch);
    const AssetIndex patchIndex = AssetIndex::Parse(*patch->LoadText("assets.json"));
    ASSERT_EQ(patchIndex.OfType("LevelPatchData").size(), 1u);
    const Json changes = AssetJson(*patch, patchIndex, "level05_v1_to_v2", "LevelPatchData");
    EXPECT_EQ(changes["BaseBundleVersion"], 1);
    // The new background has to come from the patch's own bundle, since the first version does not
    // hold it under the patch's index.
    ASSERT_TRUE(patchIndex.Find(changes["BackgroundSprite"].get<std::string>(), "Sprite"));

    // A copy of the first version's items, which the loop edits in place as it applies the changes
    // in order.
    Json items = AssetJson(*first, AssetIndex::Parse(*first->LoadText("assets.json")), "level05", "LevelData")["Items"];
    std::set<int> kinds;
    for (const Json& change : changes["Modifications"]) {
        kinds.insert(change["Type"].get<int>());
        // Searched afresh for each change, because adding or erasing an item invalidates earlier
        // iterators and a later change may concern an item altered before.
        auto target = std::find_if(items.begin(), items.end(), [&](const Json& item) { return item["Id"] == change["TargetId"]; });
        switch (change["Type"].get<int>()) {
            case 0:  // add
                ASSERT_EQ(target, items.end());
                ASSERT_TRUE(patchIndex.Find(change["ItemData"].get<std::string>(), "ItemData"));
                // Only the id and position are kept, as those are the fields compared at the end.
                // The position is unwrapped from its _HasValue and _Value pair to match the plain
                // form in the level's items.
                items.push_back({{"Id", change["TargetId"]}, {"Position", change["Position"]["_Value"]}});
                break;
            case 1:  // remove
                ASSERT_NE(target, items.end());
                items.erase(target);
                break;
            case 2:  // modify
                ASSERT_NE(target, items.end());
                // Without this flag the change carries no new position, and the value beside it
                // must not be applied.
                ASSERT_TRUE(change["Position"]["_HasValue"].get<bool>());
                (*target)["Position"] = change["Position"]["_Value"];
                break;
        }
    }
    // Makes sure the patch exercises all three kinds of change; otherwise a branch above could go
    // untested unnoticed.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    const Json expected = AssetJson(*second, AssetIndex::Parse(*second->LoadText("assets.json")), "level05", "LevelData")["Items"];
    // Must hold before the loop, which indexes both arrays. The comparison goes by position, so
    // order counts too: removals keep the order of the rest and additions go to the end, as the
    // second version must have them.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]["Id"], expected[i]["Id"]) << i;
        EXPECT_EQ(items[i]["Position"], expected[i]["Position"]) << i;
    }
}

TEST_F(ContentGeneratorTest, EmbeddedLevelsAreTheirBundlesFilesUnzipped) {
    for (int number = 1; number <= ContentGenerator::LevelCount; ++number) {
        SCOPED_TRACE(number);
        const fs::path folder = Packaged / "Resources" / "EmbeddedLevels" / ("Level0" + std::to_string(number));
        // Levels past the embedded count are checked for absence, so a stray folder fails the
        // test.
        if (number > ContentGenerator::EmbeddedLevelCount) {
            EXPECT_FALSE(fs::exists(folder));
            continue;
        }
        auto bundle = Open(LevelBundlePath("level0" + std::to_string(number) + "_v1"));
        ASSERT_NE(bundle, nullptr);
        std::map<std::string, std::string> zipped;
        // Names in the bundle serve as keys beside the folder's relative paths, so the two maps
        // are equal only if the layout and the bytes both agree, with nothing extra on either
        // side.
        for (const std::string& name : bundle->GetAllAssetNames()) zipped[name] = *bundle->LoadBytes(name);
        EXPECT_EQ(FilesUnder(folder), zipped);
    }
}

TEST_F(ContentGeneratorTest, TheLevelConfigurationNamesEightLevelsThreeEmbedded) {
    const fs::path folder = Packaged / "Resources" / ContentGenerator::LevelConfigFolder;
    const AssetIndex index = AssetIndex::Parse(Platform::IO::File::ReadAllText(folder / "assets.json"));
    const auto* config = index.Find("LevelConfig", "LevelConfig");
    ASSERT_NE(config, nullptr);
    const Json levels = ReadJson(folder / config->file);
    ASSERT_EQ(levels["Levels"].size(), 8u);
    EXPECT_EQ(levels["EmbeddedLevels"], Json({"Level01", "Level02", "Level03"}));
    EXPECT_EQ(levels["UnFlippableLevels"], Json({"Level01"}));
    for (const Json& name : levels["Levels"]) {
        // Each listed name must lead through the index to a reference file whose LevelName repeats
        // it, so a reference that points to another level is caught.
        const auto* reference = index.Find(name.get<std::string>(), "LevelReference");
        ASSERT_NE(reference, nullptr) << name;
        EXPECT_EQ(ReadJson(folder / reference->file)["LevelName"], name);
    }
}

// The ad vendor's picture lies where it looks for it, a portrait picture without a time chunk.
TEST_F(ContentGeneratorTest, TheAdvertsPictureIsPackagedWhereTheAdVendorFindsIt) {
    // The path comes from the vendor's own constant, so the test fails if the generator and the
    // vendor stop agreeing on the location.
    const std::string bytes =
        Platform::IO::File::ReadAllBytes(Packaged / "Resources" / Platform::Vendors::AdView::PictureResource);
    // The starting size is a placeholder: the dimensions checked below can only come from the
    // decoded picture.
    Platform::Texture2D picture(1, 1);
    ASSERT_TRUE(Platform::ImageConversion::LoadImage(
        picture, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    EXPECT_EQ(picture.Width(), Spyglade::Tools::SceneArt::AdPictureWidth);
    EXPECT_EQ(picture.Height(), Spyglade::Tools::SceneArt::AdPictureHeight);
    EXPECT_EQ(bytes.find("tIME"), std::string::npos);
}

}  // namespace
