/*
 * Checks how Resources::LoadText turns a name into a file. Two folders are searched, the read-only
 * data folder before the generated one, and in each the name with .txt is preferred to the bare
 * name. Names that find no file give nullopt, while empty, absolute or climbing names throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/object/Exceptions.h"
#include "platform/resources/Resources.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Resources;

// Resources in two folders of the test's own: the read-only data folder and the generated folder.
class ResourcesTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "assets";
        options.generatedResourcesPath = TempDir() / "generated";
        return options;
    }

    fs::path Assets() const { return TempDir() / "assets" / "Resources"; }
    fs::path Generated() const { return TempDir() / "generated"; }

    // Creates the parent folders first, since a stream cannot. Binary mode keeps line ends as
    // given, so texts compare byte for byte.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, ANameFindsItsTextFileOrTheFileOfExactlyThatName) {
    Write(Assets() / "greeting.txt", "hello\nworld");
    Write(Generated() / "build_id", "42");
    Write(Assets() / "Settings" / "Texts.txt", "nested");
    Write(Assets() / "empty.txt", "");
    EXPECT_EQ(Resources::LoadText("greeting"), "hello\nworld");
    EXPECT_EQ(Resources::LoadText("build_id"), "42");
    EXPECT_EQ(Resources::LoadText("Settings/Texts"), "nested");
    // An empty file gives an empty text, which is not the same as the nullopt of a missing one.
    EXPECT_EQ(Resources::LoadText("empty"), "");
}

TEST_F(ResourcesTest, TheTextFileWinsOverTheExactNameAndTheDataFolderOverTheGeneratedOne) {
    Write(Assets() / "a", "exact");
    Write(Assets() / "a.txt", "with extension");
    Write(Generated() / "b.txt", "generated");
    // The folder outranks the extension: the bare b in the data folder beats b.txt in the
    // generated one.
    Write(Assets() / "b", "assets");
    EXPECT_EQ(Resources::LoadText("a"), "with extension");
    EXPECT_EQ(Resources::LoadText("b"), "assets");
}

TEST_F(ResourcesTest, AMissingResourceOrAFolderOfThatNameIsNone) {
    // A folder whose name looks like a text file must be passed over, not opened.
    fs::create_directories(Assets() / "folder.txt");
    EXPECT_EQ(Resources::LoadText("missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("folder"), std::nullopt);
}

TEST_F(ResourcesTest, NamesThatLeaveTheResourceFoldersAreRefused) {
    // A real file that a climbing name would reach, for example ../outside from the generated
    // folder, so a missing check would return its text.
    Write(TempDir() / "outside.txt", "secret");
    for (const char* name : {"", "../outside", "../../outside", "Settings/../../outside", "/etc/hostname"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Resources::LoadText(name), Platform::ArgumentException);
    }
}

}  // namespace
