/*
 * Checks the bundle manifest, first as parsed JSON and then as the copy the game settles on at
 * startup. BundleManifestManager can draw on an endpoint, a cache file on the device and the copy
 * in the package, with an in-memory placeholder as the last resort. The tests vary which of these
 * exist and which build index they carry, run Initialize, and look at the chosen manifest and at
 * what is left in the cache folder. The chosen manifest is static state, so a test that sets it
 * directly also clears it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/assetbundles/ContentTest.h"
#include "game/assetbundles/manifest/BundleManifest.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/assetbundles/manifest/ManifestTargetResolver.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::BundlePaths;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifest;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifestManager;
using ZuvodoRazidav::AssetBundles::Manifest::ManifestTargetResolver;
namespace IO = Platform::IO;

TEST(BundleManifest, EntriesAreFoundIgnoringCaseTheFirstWinning) {
    const BundleManifest manifest = BundleManifest::FromJson(R"({
        "version": "1.0.0", "build_index": 3, "extra": true,
        "bundles": [{"name": "Beach01", "version": 5, "min_version": 2, "android_checksum": "AB", "patch": null},
                    {"name": "beach01", "version": 9},
                    {"name": "forest", "version": 2, "patch": {"from_version": 1, "android_checksum": "cd"}}]})");
    EXPECT_EQ(manifest.BuildIndex(), 3);
    EXPECT_EQ(manifest.LevelOrder(), std::nullopt);
    ASSERT_TRUE(manifest.GetBundleInfo("BEACH01"));
    // Two entries match this name, with versions 5 and 9; the earlier one in the list counts.
    EXPECT_EQ(manifest.GetBundleInfo("BEACH01")->Version(), 5);
    // A null patch reads the same as no patch at all.
    EXPECT_FALSE(manifest.GetBundleInfo("beach01")->HasPatch());
    EXPECT_EQ(manifest.GetBundleInfo("forest")->Patch()->FromVersion(), 1);
    EXPECT_EQ(manifest.GetBundleInfo("desert"), nullptr);
    // The compatible range includes both ends, from min_version to version. For beach01 that is 2
    // to 5, so 2 passes while 1 and 6 fail; a level without an entry has no compatible version.
    EXPECT_TRUE(manifest.IsVersionCompatible("beach01", 2));
    EXPECT_FALSE(manifest.IsVersionCompatible("beach01", 6));
    EXPECT_FALSE(manifest.IsVersionCompatible("beach01", 1));
    EXPECT_FALSE(manifest.IsVersionCompatible("desert", 1));

    // Writing, reading and writing again has to give the same text, so a manifest can go through
    // the cache without changing.
    const BundleManifest again = BundleManifest::FromJson(manifest.ToJson(true));
    EXPECT_EQ(again.ToJson(false), manifest.ToJson(false));
    EXPECT_FALSE(nlohmann::json::parse(manifest.ToJson(false)).contains("level_order"));
}

// Written, only an absent checksum is left out: an empty one stays, as it was read.
TEST(BundleManifest, OnlyAbsentChecksumsAreLeftOutWhenWritten) {
    const BundleManifest manifest = BundleManifest::FromJson(R"({"build_index": 1, "bundles": [
        {"name": "a", "version": 2, "android_checksum": "", "ios_checksum": null,
         "patch": {"from_version": 1, "ios_checksum": ""}}]})");
    const nlohmann::json entry = nlohmann::json::parse(manifest.ToJson(false))["bundles"][0];
    EXPECT_EQ(entry["android_checksum"], "");
    // A null checksum was read as absent, so its key is not written back.
    EXPECT_FALSE(entry.contains("ios_checksum"));
    EXPECT_FALSE(entry["patch"].contains("android_checksum"));
    EXPECT_EQ(entry["patch"]["ios_checksum"], "");
}

TEST(BundleManifest, TextThatIsNotAManifestThrows) {
    // Besides broken JSON, the list holds values of the wrong type and numbers an int can't take:
    // 1e300, the fraction 1.5, and 4294967296, which is one more than 32 bits can hold. They throw
    // rather than being cut to fit.
    for (const char* text : {"", "{", "[1]", R"({"bundles": 3})", R"({"build_index": "high", "bundles": []})",
                             R"({"bundles": [7]})", R"({"bundles": [{"name": "a", "version": 1e300}]})",
                             R"({"build_index": 1.5, "bundles": []})", R"({"build_index": 4294967296, "bundles": []})"})
        EXPECT_ANY_THROW(BundleManifest::FromJson(text)) << text;
    // A missing bundle list does not throw; it leaves Bundles() without a value. The manager has
    // to check for that itself, as the case "cache without bundles" below shows.
    EXPECT_FALSE(BundleManifest::FromJson(R"({"build_index": 1})").Bundles());
}

// The staged packaged copy is build 1 of version 1.0.0; the server's is build 2.
class BundleManifestManagerTest : public ContentTest {
protected:
    // The file name is the manifest version with underscores for dots, so the default belongs to
    // version 1.0.0.
    static std::string CachePath(const std::string& file = "1_0_0.json") {
        return BundlePaths::PersistentManifestsRoot() + "/" + file;
    }
    static void WriteCache(const std::string& text, const std::string& file = "1_0_0.json") {
        IO::Directory::CreateDirectory(BundlePaths::PersistentManifestsRoot());
        IO::File::WriteAllBytes(CachePath(file), text);
    }
    static std::string Manifest(int build) {
        return R"({"version": "1.0.0", "build_index": )" + std::to_string(build) + R"(, "bundles": []})";
    }
    const BundleManifest& Choose() {
        RunUntilDone(BundleManifestManager::Initialize());
        // An ASSERT macro can't be used here, because it returns without a value and this function
        // has to return a reference.
        EXPECT_TRUE(BundleManifestManager::Manifest());
        return *BundleManifestManager::Manifest();
    }
    static const std::string ServedPath;
};
// A static std::string member that is not inline has to be defined outside its class.
const std::string BundleManifestManagerTest::ServedPath = "/bundles_v2/prod/manifests/1_0_0.json";

TEST_F(BundleManifestManagerTest, TheCopyIsChosenByBuildIndexAndCachedOnlyWhenNewerOrEqual) {
    // A usable endpoint copy wins even against a higher cached build: with 7 in the cache and 2
    // served, build 2 is chosen and the cache keeps 7. Without the endpoint, the higher build of
    // cache and package wins, so a cached 5 beats the packaged 1 and a cached 0 loses to it. A
    // cache file that can't be used is removed, while one that is merely older stays.
    const struct {
        const char* name;
        std::optional<std::string> cached;
        bool serverUp;
        std::optional<std::string> served;  // in place of the generated one
        int chosenBuild;
        std::optional<int> cachedBuildAfter;  // none: no cache file
    } cases[] = {
        {"endpoint copy, nothing cached", std::nullopt, true, std::nullopt, 2, 2},
        {"endpoint older than the cache", Manifest(7), true, std::nullopt, 2, 7},
        {"endpoint equal to the cache", Manifest(2), true, std::nullopt, 2, 2},
        {"cache newer than the package, server down", Manifest(5), false, std::nullopt, 5, 5},
        {"cache older than the package, server down", Manifest(0), false, std::nullopt, 1, 0},
        {"corrupt cache, server down", std::string("{\"build_index\": 9, \"bun"), false, std::nullopt, 1, std::nullopt},
        {"cache without bundles", std::string(R"({"build_index": 9})"), false, std::nullopt, 1, std::nullopt},
        {"endpoint body not JSON", std::nullopt, true, std::string("<html>oops</html>"), 1, std::nullopt},
        {"endpoint body empty", Manifest(3), true, std::string(), 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows must not see each other's cache, so the folder is emptied before the row's own
        // file, if it has one, is written.
        std::filesystem::remove_all(BundlePaths::PersistentManifestsRoot());
        if (c.cached) WriteCache(*c.cached);
        // Starting a server and stopping it at once yields an address where nothing answers, while
        // the fixture's server can keep running.
        Testing::LoopbackHttpServer down;
        down.Stop();
        ZuvodoRazidav::AssetBundles::Cdn::CdnProvider::SetBuiltInBaseUrl(c.serverUp ? server.Url("") : down.Url(""));
        // The new base address is already set at this point; the reset and the fresh Initialize
        // make the row start with endpoints built from it rather than those of the previous row.
        ZuvodoRazidav::AssetBundles::AssetBundleAdmin::ResetForTests();
        ZuvodoRazidav::AssetBundles::AssetBundleAdmin::CdnProvider().Initialize();
        if (c.served) server.Serve(ServedPath, Testing::LoopbackHttpServer::Response::Ok(*c.served));

        EXPECT_EQ(Choose().BuildIndex(), c.chosenBuild);
        if (c.cachedBuildAfter)
            EXPECT_EQ(BundleManifest::FromJson(IO::File::ReadAllText(CachePath())).BuildIndex(), *c.cachedBuildAfter);
        else
            EXPECT_FALSE(IO::File::Exists(CachePath()));
        // Puts the generated manifest back, because a body served for one row would otherwise
        // still be there for the next.
        server.Serve(ServedPath, Testing::LoopbackHttpServer::Response::Ok(IO::File::ReadAllText(ServerTree().string() + ServedPath)));
    }
}

TEST_F(BundleManifestManagerTest, TheServedCopyIsUsedWithItsLevelsAndOtherVersionsLeaveTheCache) {
    WriteCache(Manifest(1), "0_9_0.json");
    WriteCache("not json", "notes.txt");
    const BundleManifest& manifest = Choose();
    EXPECT_EQ(manifest.BundleCount(), 8u);
    EXPECT_EQ(manifest.GetBundleInfo("level05")->Version(), 2);
    EXPECT_EQ(LogLines("Using CDN manifest v1.0.0 (build 2) with 8 bundles").size(), 1u);
    EXPECT_EQ(LogLines("Fetched manifest from CDN 'Main'").size(), 1u);
    // The clean-up removes the manifest cached for another version but leaves a file that is not a
    // manifest by its name.
    EXPECT_FALSE(IO::File::Exists(CachePath("0_9_0.json")));
    EXPECT_TRUE(IO::File::Exists(CachePath("notes.txt")));
    EXPECT_TRUE(IO::File::Exists(CachePath()));
}

// The chosen manifest's entry by name ignoring case, whatever the name holds; none without one.
TEST_F(BundleManifestManagerTest, EntriesAreTheChosenManifestsByNameWhateverTheName) {
    EXPECT_EQ(BundleManifestManager::GetBundleEntry("level01"), nullptr) << "nothing chosen yet";
    // Sets the manifest directly, without Initialize, so the entry can have a name the generated
    // content lacks.
    BundleManifestManager::SetManifestForTests(
        BundleManifest::FromJson(R"({"build_index": 1, "bundles": [{"name": "Forest Edge", "version": 3}]})"));
    const auto* entry = BundleManifestManager::GetBundleEntry("FOREST EDGE");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Version(), 3);
    EXPECT_EQ(BundleManifestManager::GetBundleEntry("level01"), nullptr);
    // "Forest Edge" contains a space and so is no level id. The lookup compares names without
    // checking them, and no such error may appear.
    EXPECT_EQ(ErrorsContaining("not a valid level id"), 0u);
    // Clears the static manifest so that later tests don't find this one.
    BundleManifestManager::SetManifestForTests(std::nullopt);
}

TEST_F(BundleManifestManagerTest, WithoutAnyCopyAPlaceholderWithoutLevelsStandsIn) {
    // The spaces around the version are trimmed, and the label marks it as forced.
    ManifestTargetResolver::SetDev_ManifestVersion("  9.9.9 ");
    EXPECT_EQ(ManifestTargetResolver::VersionLabel(), "9.9.9(forced)");
    server.Stop();
    // The packaged copy belongs to version 1.0.0, so it can't stand in for 9.9.9. With the server
    // stopped and no cache file, no source is left.
    const BundleManifest& manifest = Choose();
    EXPECT_EQ(manifest.Version(), "9.9.9");
    // Build 0 puts the placeholder below the packaged build 1, and its empty bundle list offers no
    // level.
    EXPECT_EQ(manifest.BuildIndex(), 0);
    EXPECT_EQ(manifest.BundleCount(), 0u);
    EXPECT_EQ(ErrorsContaining("No manifest found for version 9.9.9, creating dummy manifest in memory"), 1u);
    EXPECT_EQ(ErrorsContaining("All 2 CDNs failed to fetch manifest '9_9_9.json'"), 1u);

    // The word auto lifts the forced version, again with spaces trimmed, and the label returns to
    // 1.0.0.
    ManifestTargetResolver::SetDev_ManifestVersion(" auto ");
    EXPECT_EQ(ManifestTargetResolver::VersionLabel(), "1.0.0(auto)");
}

}  // namespace
}  // namespace GameTests
