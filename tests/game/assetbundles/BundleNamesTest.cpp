/*
 * Checks the naming rules that tie a level id and version to bundle names, device paths and
 * endpoint addresses, and the checks on ids and addresses. Names are built from the lower-case id,
 * and the searches on the device and in staging go by these same names. Most tests compare plain
 * strings; the version search and the staging tests write small dummy files, since there it
 * matters only whether a file exists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/GameTest.h"
#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/cdn/CdnEndpoint.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
using ZuvodoRazidav::AssetBundles::Cdn::CdnEndpoint;

class BundleNamesTest : public GameTest {};

TEST_F(BundleNamesTest, TheVersionIsReadAfterTheLastV) {
    // Without "_v", or with nothing after it, the name counts as malformed and an error is logged.
    // Letters after "_v" also give no version, but without that error. In "beach01_v3_to_v5" the
    // last marker counts, so a patch name yields its target version 5.
    const struct {
        const char* name;
        std::optional<int> version;
        bool logsError;
    } cases[] = {{"beach01_v12", 12, false}, {"beach01", std::nullopt, true},        {"beach01_v", std::nullopt, true},
                 {"beach01_vx", std::nullopt, false}, {"beach01_v3_to_v5", 5, false}, {"a_v1_v2", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors from the previous name would otherwise be counted for this one.
        console.Clear();
        EXPECT_EQ(AssetBundleAdmin::GetVersionOfBundleName(c.name), c.version);
        EXPECT_EQ(ErrorsContaining("is not in expected format '<levelname>_v<version>'"), c.logsError ? 1u : 0u);
    }
}

TEST_F(BundleNamesTest, NamesPathsAndUrlsFollowTheNormalizedId) {
    EXPECT_EQ(AssetBundleAdmin::GetVersionedBundleName("Beach01", 3), "beach01_v3");
    EXPECT_EQ(AssetBundleAdmin::GetPatchBundleName("Beach01", 3, 5), "beach01_v3_to_v5");
    const CdnEndpoint endpoint("Main", "https://cdn.example", 0, std::nullopt);
    // The versioned name appears twice, as folder and as file, with the platform folder between
    // them. Patches follow the same pattern under their own folder.
    EXPECT_EQ(AssetBundleAdmin::GetCdnUrl("Beach01", 3, endpoint),
              "https://cdn.example/bundles_v2/prod/levels/beach01_v3/android/beach01_v3.bundle");
    EXPECT_EQ(AssetBundleAdmin::GetCdnPatchUrl("Beach01", 3, 5, endpoint),
              "https://cdn.example/bundles_v2/prod/patches/beach01_v3_to_v5/android/beach01_v3_to_v5.bundle");
    EXPECT_EQ(AssetBundleAdmin::GetCdnManifestUrl("1_0_0.json", endpoint), "https://cdn.example/bundles_v2/prod/manifests/1_0_0.json");
    // The path on the device keeps the folder and file pattern of the address but leaves out
    // "prod" and "levels".
    EXPECT_EQ(AssetBundleAdmin::GetPersistentBundleFilePath("Beach01", 3),
              (DataDir() / "bundles_v2/beach01_v3/android/beach01_v3.bundle").string());
}

TEST_F(BundleNamesTest, OnlyShortIdsOfLettersDigitsUnderscoresAndHyphensAreLevelIds) {
    // The longest accepted id has 64 characters; the last one in the list below has 65 and is
    // refused. Capitals are refused too, so an id has to be put in lower case before this check.
    for (const char* good : {"level01", "a", "beach-01_x", "0123456789012345678901234567890123456789012345678901234567890123"})
        EXPECT_TRUE(AssetBundleAdmin::IsValidLevelId(good)) << good;
    for (const char* bad : {"", "../x", "a/b", "a b", "a.b", "Level01", "a\\b", "\xC3\xA9",
                            "01234567890123456789012345678901234567890123456789012345678901234"})
        EXPECT_FALSE(AssetBundleAdmin::IsValidLevelId(bad)) << bad;
    // Gives the same verdict as IsValidLevelId but also logs the refused id.
    EXPECT_FALSE(AssetBundleAdmin::CheckLevelId("../x", "test"));
    EXPECT_EQ(ErrorsContaining("Level id '../x' is not a valid level id"), 1u);
}

TEST_F(BundleNamesTest, TheHighestCompatibleVersionOnTheDeviceIsFound) {
    for (int version : {2, 4}) {
        const std::string path = AssetBundleAdmin::GetPersistentBundleFilePath("beach01", version);
        Platform::IO::Directory::CreateDirectory(std::filesystem::path(path).parent_path());
        Platform::IO::File::WriteAllBytes(path, "x");
    }
    // Versions 2 and 4 exist. The bounds 2 to 5 give 4, while 2 to 3 leave 2 as the highest; with
    // an upper bound of 1 below the lower bound of 2 the range is empty.
    EXPECT_EQ(AssetBundleAdmin::FindCompatibleLevel("beach01", 2, 5), 4);
    EXPECT_EQ(AssetBundleAdmin::FindCompatibleLevel("beach01", 2, 3), 2);
    EXPECT_EQ(AssetBundleAdmin::FindCompatibleLevel("beach01", 2, 1), std::nullopt);
    EXPECT_EQ(AssetBundleAdmin::FindCompatibleLevel("../beach01", 2, 5), std::nullopt);
}

TEST_F(BundleNamesTest, RemoteBaseAddressesMustBeSecureOrLoopback) {
    // Plain http is accepted for loopback hosts alone, in name, IPv4 or IPv6 form, and a port may
    // follow.
    for (const char* good : {"https://cdn.example", "https://cdn.example:8443", "http://127.0.0.1:8080", "http://localhost",
                             "http://[::1]:9"})
        EXPECT_TRUE(CdnEndpoint::IsAcceptableBaseUrl(good)) << good;
    // A leading "127." is not enough when the rest is a host name. User names, paths and ports
    // beyond the valid range are refused even with https.
    for (const char* bad : {"http://cdn.example", "https://", "ftp://x", "file:///etc", "https://user@cdn.example",
                            "https://cdn.example/path", "http://127.evil.example", "https://cdn.example:99999999", ""})
        EXPECT_FALSE(CdnEndpoint::IsAcceptableBaseUrl(bad)) << bad;
}

}  // namespace
}  // namespace GameTests

namespace GameTests {
namespace {

// A packaged folder of the test's own with staging entries.
class StagingTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "packaged";
        // Near misses surround the one full match: a suffix after the versions, an id that merely
        // begins with beach01, and a version that is not a number.
        for (const char* name : {"beach01", "beach01_v3_to_v5", "beach01_v3_to_v5_extra", "beach010_v1_to_v2", "beach01_vx_to_v2"}) {
            const std::filesystem::path folder = options.readOnlyDataPath / "Bundles/staging" / name / "android";
            Platform::IO::Directory::CreateDirectory(folder);
            Platform::IO::File::WriteAllBytes(folder / (std::string(name) + ".bundle"), "x");
        }
        // Listed first, but its file is missing.
        Platform::IO::Directory::CreateDirectory(options.readOnlyDataPath / "Bundles/staging/beach01_v1_to_v2/android");
        return options;
    }
};

TEST_F(StagingTest, TheFirstStagedPatchOfTheLevelWithItsFileIsFound) {
    // The folder for versions 1 to 2 comes earlier but holds no file, so the search goes on to 3
    // and 5.
    EXPECT_EQ(AssetBundleAdmin::FindStagingPatch("Beach01"), (std::optional<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(AssetBundleAdmin::FindStagingPatch("beach010"), (std::optional<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(AssetBundleAdmin::FindStagingPatch("forest"), std::nullopt);
    EXPECT_TRUE(AssetBundleAdmin::IsAvailableInStaging("Beach01"));
    // For beach010 a patch is staged but no full bundle, and the two are looked up separately.
    EXPECT_FALSE(AssetBundleAdmin::IsAvailableInStaging("beach010"));
    EXPECT_FALSE(AssetBundleAdmin::IsPatchAvailableInStaging("beach01", 1, 2));
}

}  // namespace
}  // namespace GameTests
