/*
 * Builds a small tree with links that stay inside a folder and links that leave it, then checks
 * which relative paths resolve to something within that folder. Every test starts from the tree
 * made in SetUp, so the expected paths and names depend on exactly what is written there.
 */
#include "platform/io/ContainedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/io/Directory.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::IO::ContainedPath;

// package/ with a.txt, sub/b.txt, a link to a.txt and a link to sub inside it, and a link to
// outside.txt beside it.
class ContainedPathTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        package = TempDir() / "package";
        // Creates package along with sub. An ofstream makes no folders and fails silently here, so
        // this has to come before the writes.
        fs::create_directories(package / "sub");
        Write(package / "a.txt");
        Write(package / "sub" / "b.txt");
        Write(TempDir() / "outside.txt");
        fs::create_symlink(package / "a.txt", package / "inside-link.txt");
        fs::create_symlink(package / "sub", package / "sub-link");
        fs::create_symlink(TempDir() / "outside.txt", package / "out-link.txt");
        // Leads to the parent of package, so out-folder/outside.txt names a file that exists and
        // its refusal can't be put down to a missing file.
        fs::create_symlink(TempDir(), package / "out-folder");
    }

    static void Write(const fs::path& path) { std::ofstream(path) << "x"; }

    fs::path package;
};

TEST_F(ContainedPathTest, OnlyWhatLiesInsideTheFolderIsFound) {
    struct Case {
        const char* path;
        // An empty path is a found value, the package itself, and differs from nullopt.
        // "sub/../a.txt" is refused although it would end inside.
        std::optional<fs::path> found;  // relative to the package; none when refused
    };
    const std::vector<Case> cases{
        {"", fs::path()},
        {"a.txt", "a.txt"},
        {"sub/b.txt", "sub/b.txt"},
        {"./sub/", "sub"},
        {"inside-link.txt", "a.txt"},
        {"sub-link/b.txt", "sub/b.txt"},
        {"missing.txt", std::nullopt},
        {"../outside.txt", std::nullopt},
        {"sub/../a.txt", std::nullopt},
        {"out-link.txt", std::nullopt},
        {"out-folder/outside.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<fs::path> found = ContainedPath::Resolve(package, c.path);
        if (!c.found) {
            EXPECT_FALSE(found) << c.path << " gave " << found.value_or("");
            continue;
        }
        ASSERT_TRUE(found) << c.path;
        // Canonical form has no links left in it, so inside-link.txt must come back as a.txt, and
        // a temporary folder reached through a link still compares equal.
        EXPECT_EQ(*found, fs::canonical(package / *c.found)) << c.path;
    }
    // Refused for being absolute, even though the file it names lies in the package.
    EXPECT_FALSE(ContainedPath::Resolve(package, (package / "a.txt").string())) << "an absolute path";
    EXPECT_FALSE(ContainedPath::Resolve(TempDir() / "no-folder", "a.txt"));
    EXPECT_FALSE(ContainedPath::Resolve(fs::path(), "a.txt"));
}

TEST_F(ContainedPathTest, AFoldersEntriesAreListedByNameInOrder) {
    EXPECT_EQ(Platform::IO::Directory::GetEntryNames(package),
              (std::vector<std::string>{"a.txt", "inside-link.txt", "out-folder", "out-link.txt", "sub", "sub-link"}));
    EXPECT_THROW(Platform::IO::Directory::GetEntryNames(package / "missing"), Platform::IOException);
}

}  // namespace
