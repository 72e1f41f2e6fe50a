/*
 * Checks that zip archives open as asset bundles and that broken or oversized ones are refused
 * with a readable error. Most tests build archive bytes in memory, sometimes damage them, and open
 * them both from a file and from memory, expecting the same outcome. Damage to the archive's
 * structure gives no bundle at all, while damage inside one entry appears only when that entry is
 * read.
 */
#include "platform/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "support/PlatformTest.h"
#include "support/ZipFiles.h"

namespace {

namespace fs = std::filesystem;
using Platform::AssetBundle;
using Testing::ZipEntry;

// The folder entry is part of the archive but is not an asset. The long entry gives the size
// limits something to hit, and the last one begins with a UTF-8 byte order mark.
const std::vector<ZipEntry> LevelEntries = {
    {"assets.json", "[{\"name\": \"level01\", \"type\": \"TextAsset\", \"file\": \"level01.json\"}]"},
    {"sprites/", ""},
    {"sprites/bg.png", std::string(5000, 'p')},
    {"level01.json", "\xEF\xBB\xBF{\"Id\": \"level01\"}"},
};

class AssetBundleTest : public Testing::PlatformTest {
protected:
    fs::path WriteFile(const std::string& name, const std::string& bytes) {
        fs::path path = TempDir() / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Opens the bytes both ways; both must agree on whether a bundle comes out.
    std::vector<std::shared_ptr<AssetBundle>> OpenBothWays(const std::string& bytes, std::vector<std::string>* errors,
                                                           const AssetBundle::Limits& limits = {}) {
        std::string fromFile, fromMemory;
        // The file's name becomes the bundle's name. Memory has none, so the same name is passed
        // in and both bundles can be checked alike.
        auto file = AssetBundle::LoadFromFile(WriteFile("level01_v1", bytes), &fromFile, limits);
        auto memory = AssetBundle::LoadFromMemory(bytes, &fromMemory, limits, "level01_v1");
        *errors = {fromFile, fromMemory};
        return {file, memory};
    }
};

TEST_F(AssetBundleTest, OpensFromAFileAndFromMemory) {
    std::vector<std::string> errors;
    for (const auto& bundle : OpenBothWays(Testing::ZipBytes(LevelEntries), &errors)) {
        ASSERT_NE(bundle, nullptr) << errors[0] << errors[1];
        EXPECT_EQ(bundle->Name(), "level01_v1");
        // The names keep the archive's order and leave the folder out.
        EXPECT_EQ(bundle->GetAllAssetNames(),
                  (std::vector<std::string>{"assets.json", "sprites/bg.png", "level01.json"}));
        EXPECT_TRUE(bundle->Contains("sprites/bg.png"));
        EXPECT_FALSE(bundle->Contains("sprites/"));
        EXPECT_FALSE(bundle->Contains("missing.png"));
        EXPECT_EQ(bundle->LoadBytes("sprites/bg.png"), std::string(5000, 'p'));
        // Reading as text drops the byte order mark.
        EXPECT_EQ(bundle->LoadText("level01.json"), "{\"Id\": \"level01\"}");
        EXPECT_EQ(bundle->LoadBytes("missing.png"), std::nullopt);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"", ""}));
}

TEST_F(AssetBundleTest, UnloadingEmptiesItsReferences) {
    std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(Testing::ZipBytes(LevelEntries));
    ASSERT_NE(bundle, nullptr);
    // The shared pointer keeps the object in memory throughout, so it is Unload and not
    // destruction that ends the reference.
    Platform::Ref<AssetBundle> ref(bundle.get());
    EXPECT_TRUE(ref.IsAlive());
    bundle->Unload();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_FALSE(bundle->Contains("assets.json"));
    // A loaded bundle answers a missing name with an empty result; an unloaded one throws, even
    // for a name it used to have.
    EXPECT_THROW(bundle->LoadBytes("assets.json"), Platform::MissingReferenceException);
    // Unloading twice is allowed.
    bundle->Unload();
}

struct RefusedCase {
    std::string name;
    std::function<std::string()> bytes;
    std::string reason;  // part of the error text
    AssetBundle::Limits limits = {};
};

TEST_F(AssetBundleTest, UntrustedBytesThatBreakARuleGiveNoBundle) {
    const std::string zip = Testing::ZipBytes(LevelEntries);
    // The limits sit right at the edge: the 5000 byte picture is one over 4999, and with the other
    // files the total passes 5000. The folder counts as an entry, which makes four against a limit
    // of three.
    const std::vector<RefusedCase> cases = {
        {"text", [] { return std::string("<html>404</html>"); }, "Not a zip archive"},
        {"empty", [] { return std::string(); }, ""},
        {"first half", [&] { return zip.substr(0, zip.size() / 2); }, "Not a zip archive"},
        {"last half", [&] { return zip.substr(zip.size() / 2); }, ""},
        {"zip header then noise", [] { return std::string("PK\x03\x04", 4) + std::string(200, '\x7f'); }, ""},
        {"directory damaged",
         [&] {
             // The last directory record is changed, so the records before it are still intact.
             std::string bytes = zip;
             bytes[bytes.rfind("PK\x01\x02") + 20] ^= 0x5a;  // an entry's compressed size
             return bytes;
         },
         ""},
        {"entry too large", [&] { return zip; }, "sprites/bg.png", {.maxEntryBytes = 4999}},
        {"total too large", [&] { return zip; }, "limit of 5000", {.maxTotalBytes = 5000}},
        {"too many entries", [&] { return zip; }, "4 entries", {.maxEntries = 3}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        for (const auto& bundle : OpenBothWays(c.bytes(), &errors, c.limits)) EXPECT_EQ(bundle, nullptr);
        for (const std::string& error : errors) {
            EXPECT_EQ(error.rfind("The asset bundle", 0), 0u) << error;
            // An empty reason is found in any text, so those rows check only the opening words
            // above.
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromFile(TempDir() / "missing", &error), nullptr);
    EXPECT_NE(error.find("there is no file"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, ADamagedEntryIsAnErrorWhenItIsRead) {
    std::string bytes = Testing::ZipBytes({{"good.txt", "fine"}, {"bad.txt", "stored bytes to damage", true}});
    // This entry is stored uncompressed, so its text can be found in the archive. Flipping one bit
    // turns "r" into "R": the length stays right but the entry's checksum no longer matches.
    bytes[bytes.find("stored bytes to damage") + 3] ^= 0x20;
    std::vector<std::string> errors;
    for (const auto& bundle : OpenBothWays(bytes, &errors)) {
        ASSERT_NE(bundle, nullptr);
        // The undamaged neighbour must still be readable.
        EXPECT_EQ(bundle->LoadText("good.txt"), "fine");
        try {
            bundle->LoadBytes("bad.txt");
            ADD_FAILURE() << "a damaged entry was read";
        } catch (const Platform::IOException& error) {
            // The message has to name the entry, so that the broken file can be found.
            EXPECT_NE(std::string(error.what()).find("'bad.txt'"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
