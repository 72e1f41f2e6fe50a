/*
 * Reads git details from text resources and checks how they are cached, shortened and reported
 * when they can't be loaded. Most tests point the engine at a temporary folder and write the
 * resources themselves; the last one uses the texts the build generated. A value stays cached once
 * it was asked for, so a test that changes a resource has to clear the cache before reading again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/environment/GitHandler.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Environment::GitHandler;
using Testing::ConsoleCapture;

// The generated resources come from a folder of the test's own, empty until a test writes to it.
class GitHandlerTest : public Testing::PlatformTest {
protected:
    // Starts from the base options and replaces just the resource folder, so everything else
    // matches the other engine tests.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.generatedResourcesPath = Folder();
        return options;
    }
    fs::path Folder() const { return TempDir() / "generated"; }
    void WriteResource(const std::string& name, const std::string& text) {
        fs::create_directories(Folder());
        // Binary mode keeps the text byte for byte. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before anything reads it.
        std::ofstream(Folder() / (name + ".txt"), std::ios::binary) << text;
    }
};

TEST_F(GitHandlerTest, MissingResourcesAreUnknownAfterOneLogEachAndStayUnknown) {
    ConsoleCapture console;
    EXPECT_EQ(GitHandler::GetGitHash(), "Unknown");
    EXPECT_EQ(GitHandler::GetGitBranch(), "Unknown");
    EXPECT_EQ(GitHandler::GetGitSyncInfo(), "Unknown");
    EXPECT_EQ(GitHandler::GetGitShortHash(), "Unknown");
    // Four calls but three logs: the short hash is cut from the full hash, whose failure is
    // already cached.
    EXPECT_EQ(console.Matching("Failed to load git hash file.").size(), 3u);

    WriteResource("kivo_git_hash", "0123456789abcdef");  // too late: the failure is kept
    EXPECT_EQ(GitHandler::GetGitHash(), "Unknown");
    EXPECT_EQ(GitHandler::GetGitShortHash(), "Unknown");
    EXPECT_EQ(console.Count(), 3u);

    GitHandler::ClearCache();
    // With the cache cleared, the file written above is found, and the short hash follows the new
    // value.
    EXPECT_EQ(GitHandler::GetGitHash(), "0123456789abcdef");
    EXPECT_EQ(GitHandler::GetGitShortHash(), "0123456");
}

// Hashes of seven characters or fewer come back whole. An empty resource gives an empty text, not
// "Unknown", because it was loaded successfully.
TEST_F(GitHandlerTest, TheShortHashIsTheFirstSevenCharactersOfALongerHash) {
    const std::pair<const char*, const char*> cases[] = {
        {"0123456789abcdef", "0123456"}, {"0123456", "0123456"}, {"abc", "abc"}, {"", ""}};
    for (const auto& [hash, shortHash] : cases) {
        SCOPED_TRACE(hash);
        WriteResource("kivo_git_hash", hash);
        // Without this, each row after the first would still see the first row's hash.
        GitHandler::ClearCache();
        EXPECT_EQ(GitHandler::GetGitShortHash(), shortHash);
    }
}

TEST_F(GitHandlerTest, AFailureOtherThanAMissingResourceIsAConsoleErrorAndUnknown) {
    ConsoleCapture console;
    // The name is refused for its form before any lookup, so the log carries the exception's text
    // and not the message for a missing file.
    EXPECT_EQ(GitHandler::GetInfo("../kivo_git_hash"), "Unknown");
    auto errors = console.Messages();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, Platform::LogType::Error);
    EXPECT_EQ(errors[0].text, "Platform::ArgumentException: Not a resource name: '../kivo_git_hash'.");
}

// The texts the build wrote for this checkout (cmake/GitInfo.cmake).
class GitHandlerBuildTest : public Testing::PlatformTest {};

// Reads the file without going through the resource system, which gives the test an independent
// value to compare with. A file that can't be opened yields an empty string.
std::string ReadGenerated(const char* name) {
    std::ifstream in(fs::path(SPYGLADE_GENERATED_RESOURCES_DIR) / (std::string(name) + ".txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(GitHandlerBuildTest, TheBuildsTextsAreReadFromTheGeneratedFolder) {
    // A build without a checkout has no hash to compare, so the test is skipped instead of
    // failing.
    if (!fs::exists(fs::path(SPYGLADE_GENERATED_RESOURCES_DIR) / "kivo_git_hash.txt"))
        GTEST_SKIP() << "this build was configured without a git checkout";
    std::string hash = GitHandler::GetGitHash();
    EXPECT_EQ(hash, ReadGenerated("kivo_git_hash"));
    EXPECT_TRUE(hash.size() == 40 || hash.size() == 64) << hash;  // SHA-1 or SHA-256
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
    EXPECT_EQ(GitHandler::GetGitShortHash(), hash.substr(0, 7));
    EXPECT_EQ(GitHandler::GetGitBranch(), ReadGenerated("kivo_git_branch"));
    EXPECT_NE(GitHandler::GetGitBranch(), "");
    EXPECT_EQ(GitHandler::GetGitSyncInfo(), ReadGenerated("kivo_git_sync"));
}

}  // namespace
