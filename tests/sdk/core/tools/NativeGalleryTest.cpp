/*
 * Saves a small image through the gallery under the platform the base fixture sets and then as a
 * Linux player, and reads back the files each save leaves. Both fixtures start the engine in
 * SetUp, and the second picks its platform in its constructor, which runs before that. On the
 * device a save returns a content address and adds a JSON record, while the placeholder writes the
 * file and returns no address.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/Screen.h"
#include "sdk/SdkTest.h"
#include "sdk/core/tools/NativeGallery.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::NativeGallery;

// Four bytes, so a save that takes the whole array writes 4 even when the length argument is 2.
const std::vector<std::uint8_t> Bytes{0x89, 'P', 'N', 'G'};

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class NativeGalleryTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartEngine();
    }
};

TEST_F(NativeGalleryTest, TheDeviceKeepsTheImageAndAnswersItsAddress) {
    EXPECT_EQ(NativeGallery::SaveImageToGallery(Bytes, 2, "shot.png"),
              std::optional<std::string>("content://com.spyglade.game.gallery/images/shot.png"));
    // The escape ends at 89 because P is not a hex digit, so the literal holds the same four bytes
    // as the array.
    EXPECT_EQ(Read(DataDir() / "android" / "gallery" / "shot.png"), "\x89PNG") << "the whole array, whatever the length";
    const nlohmann::json line = nlohmann::json::parse(Read(DataDir() / "android" / "gallery.jsonl"));
    EXPECT_EQ(line, (nlohmann::json{{"name", "shot.png"}, {"size", 4}, {"uri", "content://com.spyglade.game.gallery/images/shot.png"}}));
    // A climbing path, an absolute path, the parent folder itself and an empty name all have to
    // come back without an address.
    for (const char* name : {"../out.png", "/tmp/out.png", "..", ""})
        EXPECT_FALSE(NativeGallery::SaveImageToGallery(Bytes, 4, name).has_value()) << name;
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "android" / "out.png"));
    NativeGallery::SetScreenResolution(720, 1280);
    EXPECT_EQ(Platform::Screen::Width(), 720);
    EXPECT_EQ(Platform::Screen::Height(), 1280);
}

class PlaceholderGalleryTest : public NativeGalleryTest {
protected:
    PlaceholderGalleryTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(PlaceholderGalleryTest, AnImageIsWrittenIntoTheDataFolderAndNoAddressGiven) {
    EXPECT_FALSE(NativeGallery::SaveImageToGallery(Bytes, 4, "shot.png").has_value());
    EXPECT_EQ(Read(DataDir() / "OstrelImages" / "shot.png"), "\x89PNG");
    // Fewer bytes than the first save under the same name, so a leftover tail of the old file
    // would show in the comparison.
    EXPECT_FALSE(NativeGallery::SaveImageToGallery({1, 2}, 2, "shot.png").has_value());
    EXPECT_EQ(Read(DataDir() / "OstrelImages" / "shot.png"), "\x01\x02") << "replaced";
    const std::string outside = (TempDir() / "escaped.png").string();
    for (const std::string& name : {std::string("../escaped.png"), outside, std::string(".."), std::string()})
        EXPECT_FALSE(NativeGallery::SaveImageToGallery(Bytes, 4, name).has_value()) << name;
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "escaped.png")) << "a name that climbs out is refused";
    EXPECT_FALSE(std::filesystem::exists(outside)) << "as is an absolute one";
    NativeGallery::SetScreenResolution(720, 1280);
    EXPECT_NE(Platform::Screen::Width(), 720) << "the placeholder leaves the screen";
}

}  // namespace
}  // namespace SdkTests
