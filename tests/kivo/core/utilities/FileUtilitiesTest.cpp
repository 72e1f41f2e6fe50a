/*
 * Runs the compression and deletion helpers on real files in a temporary folder and checks the
 * archives with the external gunzip, zipinfo and unzip commands, which must be installed. The
 * failure tests also check what stays on disk, next to the exception or the logged message.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/utilities/FileUtilities.h"
#include "platform/object/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Utilities::FileUtilities;
using Testing::ReadFile;
using Testing::WriteFile;

class FileUtilitiesTest : public Testing::LoggingTest {
protected:
    std::string Path(const std::string& name) const { return (TempDir() / name).string(); }

    // Returns only what the command writes to standard output. If the pipe cannot be opened the
    // result is empty; a nonzero exit status is recorded as a test failure, but the collected
    // output is still returned.
    static std::string Run(const std::string& command) {
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return output;
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << command;
        return output;
    }
};

TEST_F(FileUtilitiesTest, CompressFileMakesGzipThatGunzipRestores) {
    std::string bytes;
    // Since 31 and 251 share no factor, the bytes pass through each value from 0 to 250 before
    // repeating, zero bytes included, so handling the data as text would show.
    for (int i = 0; i < 300000; ++i) bytes.push_back(static_cast<char>(i * 31 % 251));
    WriteFile(Path("source.bin"), bytes);
    WriteFile(Path("target.gz"), "an older archive, replaced");

    FileUtilities::CompressFile(Path("source.bin"), Path("target.gz"));

    EXPECT_EQ(Run(fmt::format("gunzip -c '{}'", Path("target.gz"))), bytes);
    EXPECT_EQ(ReadFile(Path("source.bin")), bytes);
}

TEST_F(FileUtilitiesTest, CompressFileOfAMissingFileThrows) {
    EXPECT_THROW(FileUtilities::CompressFile(Path("missing"), Path("target.gz")), Platform::IOException);
    EXPECT_FALSE(fs::exists(Path("target.gz")));
}

TEST_F(FileUtilitiesTest, CompressDirectoryNamesEntriesRelativeToTheFolder) {
    fs::create_directories(Path("logs/sub/deeper"));
    fs::create_directories(Path("logs/empty"));
    WriteFile(Path("logs/a.txt"), "alpha");
    WriteFile(Path("logs/sub/b.txt"), "beta");
    WriteFile(Path("logs/sub/deeper/c.txt"), "gamma");

    FileUtilities::CompressDirectory(Path("logs"), Path("out.zip"));

    // The listing is compared whole, so it also pins the entry order, the absence of a leading
    // logs/ and that the empty folder gets no entry.
    EXPECT_EQ(Run(fmt::format("zipinfo -1 '{}'", Path("out.zip"))), "a.txt\nsub/b.txt\nsub/deeper/c.txt\n");
    EXPECT_EQ(Run(fmt::format("unzip -p '{}' sub/deeper/c.txt", Path("out.zip"))), "gamma");
}

TEST_F(FileUtilitiesTest, CompressDirectoryFailures) {
    try {
        FileUtilities::CompressDirectory(Path("nowhere"), Path("out.zip"));
        ADD_FAILURE() << "no exception";
    } catch (const Platform::DirectoryNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Source directory does not exist: " + Path("nowhere"));
    }
    fs::create_directories(Path("logs"));
    WriteFile(Path("logs/a.txt"), "alpha");
    // Unlike CompressFile, which replaces its target, this call refuses an existing one and leaves
    // its bytes alone.
    WriteFile(Path("out.zip"), "already here");
    EXPECT_THROW(FileUtilities::CompressDirectory(Path("logs"), Path("out.zip")), Platform::IOException);
    EXPECT_EQ(ReadFile(Path("out.zip")), "already here");
}

TEST_F(FileUtilitiesTest, TryDelete) {
    Testing::ConsoleCapture console;
    WriteFile(Path("file"), "x");
    EXPECT_TRUE(FileUtilities::TryDelete(Path("file")));
    EXPECT_FALSE(fs::exists(Path("file")));
    EXPECT_TRUE(FileUtilities::TryDelete(Path("file")));  // a missing file counts as deleted
    EXPECT_TRUE(console.Messages().empty());

    fs::create_directories(Path("folder/inside"));
    // Deletion is not recursive: a folder with content is kept, and the caller gets false and one
    // logged error instead of an exception.
    EXPECT_FALSE(FileUtilities::TryDelete(Path("folder")));
    EXPECT_TRUE(fs::exists(Path("folder/inside")));
    auto errors = console.Messages();
    // Stops the test on a wrong count, since errors[0] below would be out of bounds on an empty
    // list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].type, Platform::LogType::Error);
    EXPECT_EQ(errors[0].text,
              "[Kivo] Failed to delete file '" + Path("folder") + "': Is a directory (FileUtilities->TryDelete:106)");
}

}  // namespace
