/*
 * Checks how bundles on the device are opened, cached by path, searched for their level or patch
 * data, and closed again. Each test first writes a file to the path BundleLoader will look at and
 * then loads by id and version. The three ways to fail end differently: an unreadable level file
 * is deleted, a readable one without the level stays open, and a wrong patch bundle is closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/assetbundles/ContentTest.h"
#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/data/LevelPatchData.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::BundleLoader;
namespace IO = Platform::IO;

class BundleLoaderTest : public ContentTest {
protected:
    // The level asset types are registered before a test loads its first bundle.
    void SetUp() override {
        ContentTest::SetUp();
        ZuvodoRazidav::InGame::Data::LevelAssetTypes::Register();
    }
    // Creates the version's folder before writing, and hands the path back because the loader's
    // results, log lines and cache are all keyed by it.
    static std::string Place(const std::string& path, const std::string& bytes) {
        IO::Directory::CreateDirectory(std::filesystem::path(path).parent_path());
        IO::File::WriteAllBytes(path, bytes);
        return path;
    }
};

TEST_F(BundleLoaderTest, ALevelLoadsByItsLowerCaseIdAndTheOpenedBundleIsReused) {
    const std::string path = Place(AssetBundleAdmin::GetPersistentBundleFilePath("level04", 1),
                                   IO::File::ReadAllBytes(ServedBundle("level04", 1)));
    const BundleLoader::LevelLoad first = RunUntilDone(BundleLoader::LoadLevelData("Level04", 1));
    ASSERT_TRUE(first.LevelData);
    EXPECT_EQ(first.BundlePath, path);
    // Bundle name and path use the lower-case id, while the log line further down keeps the
    // spelling of the request, 'Level04'.
    EXPECT_EQ(first.BundleName, "level04_v1");
    EXPECT_TRUE(first.LevelData->BackgroundSprite());

    const BundleLoader::LevelLoad second = RunUntilDone(BundleLoader::LoadLevelData("Level04", 1));
    // The same object comes back, not an equal copy, because the second load finds the bundle
    // already open.
    EXPECT_EQ(second.LevelData, first.LevelData);
    EXPECT_EQ(LogLines("Using cached bundle for level 'Level04' from: " + path).size(), 1u);

    BundleLoader::UnloadBundle(path);
    // Unloading ends the life of the level data too. Code that still holds it can ask IsAlive but
    // should not go on using the assets.
    EXPECT_FALSE(first.LevelData->IsAlive());
    EXPECT_TRUE(BundleLoader::LoadedBundles().empty());
    // A second unload of the same path is reported as an error and has no other effect here.
    BundleLoader::UnloadBundle(path);
    EXPECT_EQ(ErrorsContaining("Attempted to unload bundle not in cache: " + path), 1u);
}

// A damaged download is deleted, so the next request fetches it again.
TEST_F(BundleLoaderTest, ACorruptDownloadedBundleIsDeleted) {
    std::string bytes = IO::File::ReadAllBytes(ServedBundle("level04", 1));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"not a zip", "hello"}, {"cut short", bytes.substr(0, bytes.size() / 2)}, {"empty", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be written anew in each round, since the load in the previous round
        // deleted it.
        const std::string path = Place(AssetBundleAdmin::GetPersistentBundleFilePath("level04", 1), c.bytes);
        const BundleLoader::LevelLoad load = RunUntilDone(BundleLoader::LoadLevelData("level04", 1));
        EXPECT_FALSE(load.LevelData);
        EXPECT_FALSE(IO::File::Exists(path));
        // All rounds share one path, so errors from earlier rounds can match as well; the check
        // therefore asks for at least one.
        EXPECT_GE(ErrorsContaining("Failed to load bundle from " + path + ". Bundle may be corrupted."), 1u);
    }
}

TEST_F(BundleLoaderTest, ABundleWithoutTheLevelGivesNoneAndStaysOpen) {
    // A sound bundle under the wrong name: the file is level04's but lies at level07's path, so it
    // opens and the search for level07 finds nothing.
    const std::string path = Place(AssetBundleAdmin::GetPersistentBundleFilePath("level07", 1),
                                   IO::File::ReadAllBytes(ServedBundle("level04", 1)));
    const BundleLoader::LevelLoad load = RunUntilDone(BundleLoader::LoadLevelData("level07", 1));
    EXPECT_FALSE(load.LevelData);
    EXPECT_EQ(ErrorsContaining("Failed to load LevelData from bundle '" + path + "'"), 1u);
    // Being readable, the file is neither deleted nor closed, in contrast to a corrupt one.
    EXPECT_EQ(BundleLoader::LoadedBundles().count(path), 1u);
    EXPECT_TRUE(IO::File::Exists(path));
}

TEST_F(BundleLoaderTest, APatchBundleGivesItsOnePatch) {
    const std::string patchPath = Place(AssetBundleAdmin::GetPersistentPatchFilePath("level05", 1, 2),
                                        IO::File::ReadAllBytes(ServerTree().string() + PatchUrlPath("level05", 1, 2)));
    const BundleLoader::PatchLoad patch = RunUntilDone(BundleLoader::LoadPatchData("level05", 1, 2));
    ASSERT_TRUE(patch.PatchData);
    EXPECT_EQ(patch.BundlePath, patchPath);

    // A level bundle is no patch: it is closed again.
    const std::string wrong = Place(AssetBundleAdmin::GetPersistentPatchFilePath("level04", 1, 2),
                                    IO::File::ReadAllBytes(ServedBundle("level04", 1)));
    EXPECT_FALSE(RunUntilDone(BundleLoader::LoadPatchData("level04", 1, 2)).PatchData);
    EXPECT_EQ(ErrorsContaining("Failed to load LevelPatchData from patch bundle '" + wrong + "'"), 1u);
    // The file was opened to look for a patch, so the loader has to drop it from the cache again
    // after the search fails.
    EXPECT_EQ(BundleLoader::LoadedBundles().count(wrong), 0u);
}

}  // namespace
}  // namespace GameTests
