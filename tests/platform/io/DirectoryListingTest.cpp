/*
 * Lists one prepared folder as files and as sub-folders, and tests the wildcard matching on its
 * own with plain strings. The tree mixes near misses into the matching names: another letter case,
 * a further extension, a nested file, a folder named like a file and a link.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/Directory.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::IO::Directory;

class DirectoryListingTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        root = TempDir() / "manifests";
        for (const char* file : {"2_0_1.json", "1_12_0.json", "notes.txt", "old.json.bak", "b.JSON", "sub/inner.json"}) {
            // For "sub/inner.json" the parent is root/sub, which makes the sub-folder the listings
            // must not descend into; for the other names it is root itself.
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "{}";
        }
        // A folder whose name looks like a file's, and a link to a file.
        fs::create_directories(root / "folder.json");
        fs::create_symlink(root / "2_0_1.json", root / "link.json");
    }
    fs::path root;
};

TEST_F(DirectoryListingTest, GetFilesListsTheMatchingFilesOfTheFolderOnlySorted) {
    // Left out are b.JSON for its case, old.json.bak for its ending, sub/inner.json for its depth
    // and folder.json for being a folder. The link counts as a file.
    EXPECT_EQ(Directory::GetFiles(root, "*.json"),
              (std::vector<fs::path>{root / "1_12_0.json", root / "2_0_1.json", root / "link.json"}));
    // Five files lie directly in root and the link makes six; inner.json and the two folders are
    // not counted.
    EXPECT_EQ(Directory::GetFiles(root).size(), 6u);
    EXPECT_TRUE(Directory::GetFiles(root, "*.xml").empty());
}

TEST_F(DirectoryListingTest, GetDirectoriesListsTheSubFolders) {
    EXPECT_EQ(Directory::GetDirectories(root), (std::vector<fs::path>{root / "folder.json", root / "sub"}));
    EXPECT_TRUE(Directory::GetDirectories(root / "sub").empty());
}

TEST_F(DirectoryListingTest, AFolderThatCannotBeListedThrowsAnIOException) {
    EXPECT_THROW(Directory::GetFiles(root / "missing", "*.json"), Platform::IOException);
    // The path exists but is a file, which must be an error and not an empty listing.
    EXPECT_THROW(Directory::GetDirectories(root / "notes.txt"), Platform::IOException);
}

TEST_F(DirectoryListingTest, PatternsMatchWithStarsAndQuestionMarks) {
    struct Case {
        std::string name;
        std::string pattern;
        bool matches;
    };
    // A star may stand for nothing, so "*a*a*a*" accepts "aaa" but not "aab", which has too few
    // a's. The whole name must match, so an empty pattern refuses "x".
    const std::vector<Case> cases{
        {"1_0_0.json", "*.json", true},     {"1_0_0.json", "*", true},         {".json", "*.json", true},
        {"1_0_0.jsonx", "*.json", false},   {"1_0_0.JSON", "*.json", false},   {"a.json.json", "*.json", true},
        {"abc", "a?c", true},               {"ac", "a?c", false},              {"", "*", true},
        {"", "?", false},                   {"aaa", "*a*a*a*", true},          {"aab", "*a*a*a*", false},
        {"level01_v1_to_v2", "level01_v*_to_v*", true},                        {"x", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " ~ " + c.pattern);
        EXPECT_EQ(Directory::MatchesPattern(c.name, c.pattern), c.matches);
    }
}

}  // namespace
