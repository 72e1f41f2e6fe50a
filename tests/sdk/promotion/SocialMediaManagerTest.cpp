// Sharing: a text and an image reach the device's share sheet; an image is saved to the gallery
// once per name and offered for reading only.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/promotion/SocialMediaManager.h"
#include "sdk/support/SupportTest.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::SocialMediaManager;

class SocialMediaManagerTest : public SupportTest {};

TEST_F(SocialMediaManagerTest, ATextGoesToTheShareSheetAsPlainText) {
    SocialMediaManager::Share(std::string("Find them all"));
    const std::vector<nlohmann::json> shares = JsonLines("shares.jsonl");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["type"], "text/plain");
    EXPECT_EQ(shares[0]["text"], "Find them all");
    EXPECT_EQ(shares[0]["title"], "Share to");
}

// The name alone decides whether an image is saved again. The second call brings other bytes under
// the same name, adds no gallery entry and shares the address of the first, so changed content
// needs a new name to be saved.
TEST_F(SocialMediaManagerTest, AnImageIsSavedOncePerNameAndSharedForReadingOnly) {
    const std::vector<std::uint8_t> first{1, 2, 3};
    const std::vector<std::uint8_t> second{4, 5, 6, 7};
    SocialMediaManager::Share(first, "shot.png");
    SocialMediaManager::Share(second, "shot.png");
    EXPECT_EQ(JsonLines("gallery.jsonl").size(), 1u) << "the second share reuses the first saved address";
    const std::vector<nlohmann::json> shares = JsonLines("shares.jsonl");
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0]["type"], "image/png");
    EXPECT_EQ(shares[0]["title"], "Share Image");
    EXPECT_EQ(shares[0]["stream"], shares[1]["stream"]);
    EXPECT_EQ(shares[0]["stream"].get<std::string>().rfind("content://", 0), 0u);
    EXPECT_EQ(shares[0]["grants"], (nlohmann::json{{"read", true}, {"write", false}}));
}

// With no bytes and no name the save fails. Sharing needs the address that a save yields, so the
// share sheet must not open at all, and the log line tells why.
TEST_F(SocialMediaManagerTest, AFailedSaveIsLoggedAndNothingIsShared) {
    SocialMediaManager::Share(std::vector<std::uint8_t>{}, "");
    EXPECT_TRUE(JsonLines("shares.jsonl").empty());
    const std::vector<std::string> media = Lines("MEDIA");
    EXPECT_NE(std::find(media.begin(), media.end(), "Failed to save image to gallery"), media.end());
}

}  // namespace
}  // namespace SdkTests
