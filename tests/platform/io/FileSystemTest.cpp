/*
 * Exercises file and folder operations on real files in the test's data folder, including their
 * error texts, text encodings and writes on the thread pool. Failures that are hard to cause for
 * real are produced by arming FileSystemFaults, which makes a chosen matching call throw an
 * IOException. The armed faults are shared by the whole process, so the fixture clears them before
 * and after each test. Results are mostly checked through plain streams, so that an error in the
 * tested reader can't hide one in the writer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/ByteOrderMark.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/ThreadPool.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::IOException;
using Platform::IO::Directory;
using Platform::IO::File;
using Platform::IO::FileOperation;
using Platform::IO::FileSystemFaults;

// Reads with a plain stream instead of File. A file that can't be opened gives an empty string, so
// a comparison with non-empty text also shows that the file is there.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes can be read back by the next statement. The folder
// must already exist.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The IOException's text, or empty when the call did not throw one.
template <typename F>
std::string FailureOf(F&& call) {
    try {
        call();
    } catch (const IOException& e) {
        return e.what();
    }
    // Reached when the call returned normally. Other exception types are not caught and fail the
    // test on their own.
    return {};
}

class FileSystemTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A fault still armed from elsewhere in the process would make an unrelated call in this
        // test throw.
        FileSystemFaults::Reset();
        fs::create_directories(DataDir());
    }
    void TearDown() override {
        // Disarmed before the base class cleans up, so that a fault the test never used up can't
        // strike during the teardown.
        FileSystemFaults::Reset();
        PlatformTest::TearDown();
    }
    fs::path At(const std::string& name) const { return DataDir() / name; }
};

TEST_F(FileSystemTest, WriteReplacesTheWholeFileAndReadGivesItBack) {
    Write(At("a"), "a much longer old content");
    // The length is given because a string built from the literal alone would end at the NUL:
    // three letters, the NUL and four letters make 8. The new content is shorter than the old, so
    // a write that did not truncate would leave a tail.
    File::WriteAllBytes(At("a"), std::string("new\0text", 8));
    EXPECT_EQ(File::ReadAllBytes(At("a")), std::string("new\0text", 8));
    File::WriteAllBytes(At("empty"), "");
    EXPECT_TRUE(File::Exists(At("empty")));
    EXPECT_EQ(File::ReadAllBytes(At("empty")), "");
}

TEST_F(FileSystemTest, ExistsIsTrueOnlyForFiles) {
    Write(At("file"), "x");
    fs::create_directories(At("folder"));
    EXPECT_TRUE(File::Exists(At("file")));
    EXPECT_FALSE(File::Exists(At("folder")));
    EXPECT_FALSE(File::Exists(At("missing")));
    EXPECT_TRUE(Directory::Exists(At("folder")));
    EXPECT_FALSE(Directory::Exists(At("file")));
}

TEST_F(FileSystemTest, MoveRenamesButNeverReplaces) {
    Write(At("source"), "moved");
    File::Move(At("source"), At("target"));
    EXPECT_FALSE(File::Exists(At("source")));
    EXPECT_EQ(Read(At("target")), "moved");

    Write(At("source"), "second");
    // A plain POSIX rename would silently replace the target. Here the call must throw, and both
    // files must keep their content, or a name clash would lose data.
    std::string failure = FailureOf([&] { File::Move(At("source"), At("target")); });
    EXPECT_NE(failure.find(At("source").string()), std::string::npos) << failure;
    // The system's text for EEXIST, which shows that the refusal came from the existing target and
    // not from some other failure.
    EXPECT_NE(failure.find("File exists"), std::string::npos) << failure;
    EXPECT_EQ(Read(At("source")), "second");
    EXPECT_EQ(Read(At("target")), "moved");
}

TEST_F(FileSystemTest, DeleteOfAMissingFileIsNoError) {
    Write(At("file"), "x");
    File::Delete(At("file"));
    EXPECT_FALSE(File::Exists(At("file")));
    EXPECT_NO_THROW(File::Delete(At("file")));
}

TEST_F(FileSystemTest, FailuresNameThePathAndTheReason) {
    std::string read = FailureOf([&] { File::ReadAllBytes(At("missing")); });
    EXPECT_EQ(read, "Could not read '" + At("missing").string() + "': No such file or directory");
    std::string write = FailureOf([&] { File::WriteAllBytes(At("no/such/folder/file"), "x"); });
    EXPECT_NE(write.find("no/such/folder/file"), std::string::npos) << write;
    Write(At("plain"), "x");
    // "plain" is a file, so no folder can be made below it, whatever the permissions are.
    std::string folder = FailureOf([&] { Directory::CreateDirectory(At("plain") / "sub"); });
    EXPECT_NE(folder.find("plain/sub"), std::string::npos) << folder;
    EXPECT_NO_THROW(Directory::Sync(DataDir()));
    EXPECT_FALSE(FailureOf([&] { Directory::Sync(At("missing")); }).empty());
}

TEST_F(FileSystemTest, DeleteOfAFolderTakesEverythingInItAndAMissingOneIsNoError) {
    fs::create_directories(At("store/inner"));
    Write(At("store/a"), "x");
    Write(At("store/inner/b"), "y");
    Directory::Delete(At("store"));
    EXPECT_FALSE(fs::exists(At("store")));
    EXPECT_NO_THROW(Directory::Delete(At("store")));
    fs::create_directories(At("kept"));
    // The fault is limited to paths ending in "kept". It must strike before anything is removed,
    // because the folder is expected to be there afterwards.
    FileSystemFaults::FailNth(FileOperation::Delete, 1, "kept");
    EXPECT_NE(FailureOf([&] { Directory::Delete(At("kept")); }).find("injected fault"), std::string::npos);
    EXPECT_TRUE(Directory::Exists(At("kept")));
}

TEST_F(FileSystemTest, AnAsynchronousWriteRunsOnTheThreadPoolAndReportsItsEnd) {
    Platform::Task<> written = File::WriteAllBytesAsync(At("async"), std::string(200 * 1024, 'a'));
    // The write runs on another thread, so the pool has to become idle before the task's state and
    // the file are looked at.
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    ASSERT_TRUE(written.IsCompleted());
    EXPECT_NO_THROW(written.GetResult());
    EXPECT_EQ(Read(At("async")), std::string(200 * 1024, 'a'));

    FileSystemFaults::FailNth(FileOperation::Write, 1, "failing");
    Platform::Task<> failed = File::WriteAllBytesAsync(At("failing"), "abcd");
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    ASSERT_TRUE(failed.IsFaulted());
    // The exception raised on the pool's thread is kept in the task and comes out here, on the
    // thread that asks for the result.
    EXPECT_NE(FailureOf([&] { failed.GetResult(); }).find("injected fault"), std::string::npos);

    Platform::CancellationTokenSource source;
    // Cancelled before the write is requested, so the outcome doesn't depend on which thread is
    // faster.
    source.Cancel();
    Platform::Task<> cancelled = File::WriteAllBytesAsync(At("cancelled"), "abcd", source.Token());
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(File::Exists(At("cancelled"))) << "nothing is opened once cancelled";
}

TEST_F(FileSystemTest, CreateDirectoryMakesParentsAndAcceptsAnExistingFolder) {
    Directory::CreateDirectory(At("a/b/c"));
    EXPECT_TRUE(Directory::Exists(At("a/b/c")));
    EXPECT_NO_THROW(Directory::CreateDirectory(At("a/b/c")));
}

TEST_F(FileSystemTest, ByteOrderMarksSelectTheEncodingAndAreDropped) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Strings with NUL bytes need an explicit length. In the UTF-16 pair, 3D D8 00 DE read as
    // little endian gives D83D DE00, which is U+1F600, or F0 9F 98 80 in UTF-8. A lone surrogate,
    // a left-over byte and 0x110000, one above the highest code point, each become U+FFFD (EF BF
    // BD). The UTF-32 LE mark FF FE 00 00 begins with the UTF-16 LE mark, so the longer one has to
    // be tried first.
    const Case cases[] = {
        {"no mark", "h\xC3\xA9", "h\xC3\xA9"},
        {"UTF-8", "\xEF\xBB\xBFh\xC3\xA9", "h\xC3\xA9"},
        {"UTF-16 LE", std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {"UTF-16 BE", std::string("\xFE\xFF\0h\0\xE9", 6), "h\xC3\xA9"},
        {"UTF-16 LE pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},
        {"UTF-16 lone surrogate", std::string("\xFF\xFE\x3D\xD8", 4), "\xEF\xBF\xBD"},
        {"UTF-16 odd byte", std::string("\xFF\xFEh\0x", 5), "h\xEF\xBF\xBD"},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0h\0\0\0\x00\xF6\x01\0", 12), "h\xF0\x9F\x98\x80"},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF\0\0\0h", 8), "h"},
        {"UTF-32 out of range", std::string("\0\0\xFE\xFF\0\x11\0\0", 8), "\xEF\xBF\xBD"},
        {"mark only", "\xEF\xBB\xBF", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::IO::ByteOrderMark::DecodeText(c.bytes), c.text) << c.name;
        // The same bytes go through a file as well, which shows that ReadAllText decodes as
        // DecodeText does.
        Write(At("text"), c.bytes);
        EXPECT_EQ(File::ReadAllText(At("text")), c.text) << c.name;
    }
}

TEST_F(FileSystemTest, ATextThatBeginsLikeAMarkIsWrittenAfterAUtf8MarkAndReadsBackWhole) {
    const std::string marked = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;
    };
    // Without the added mark, a text starting with EF BB BF would lose those three bytes when
    // read, and one starting with FF FE would be taken for UTF-16. With it, EF BB BF h is stored
    // as EF BB BF EF BB BF h, and reading drops just the first mark. A mark later in the text is
    // harmless, so nothing is added for it.
    const Case cases[] = {
        {"plain", "h\xC3\xA9", "h\xC3\xA9"},
        {"empty", "", ""},
        {"U+FEFF first", "\xEF\xBB\xBFh", marked + "\xEF\xBB\xBFh"},
        {"UTF-16 LE mark bytes", "\xFF\xFEhi", marked + "\xFF\xFEhi"},
        {"UTF-16 BE mark bytes", "\xFE\xFF\x05x", marked + "\xFE\xFF\x05x"},
        {"UTF-32 BE mark bytes", std::string("\0\0\xFE\xFF", 4), marked + std::string("\0\0\xFE\xFF", 4)},
        {"U+FEFF later", "h\xEF\xBB\xBF", "h\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Platform::IO::ByteOrderMark::EncodeText(c.text), c.bytes) << c.name;
        Write(At("text"), Platform::IO::ByteOrderMark::EncodeText(c.text));
        EXPECT_EQ(File::ReadAllText(At("text")), c.text) << c.name;
    }
}

TEST_F(FileSystemTest, AnArmedFaultFailsTheNthMatchingCallOnce) {
    // Counts matching deletes: a.bak is the first, b.tmp does not count, and c.bak is the second
    // and fails.
    FileSystemFaults::FailNth(FileOperation::Delete, 2, ".bak");
    Write(At("a.bak"), "x");
    Write(At("b.tmp"), "x");
    Write(At("c.bak"), "x");
    Write(At("d.bak"), "x");
    File::Delete(At("a.bak"));
    File::Delete(At("b.tmp"));  // another suffix: not counted
    std::string failure = FailureOf([&] { File::Delete(At("c.bak")); });
    EXPECT_EQ(failure, "Could not delete '" + At("c.bak").string() + "': injected fault");
    // The injected failure takes the place of the deletion, so the file survives.
    EXPECT_TRUE(File::Exists(At("c.bak")));
    File::Delete(At("d.bak"));  // the fault is spent
    EXPECT_FALSE(File::Exists(At("d.bak")));
}

TEST_F(FileSystemTest, EachStepCanBeMadeToFail) {
    struct Case {
        FileOperation operation;
        std::function<void()> call;
    };
    Write(At("present"), "x");
    // The order matters, as the entries share files. "new" is never created because its creation
    // fails, and "present" must outlive the failed read, delete and move. The last entry deletes a
    // folder that isn't there, which normally succeeds, so its exception can come from the fault
    // alone.
    const Case cases[] = {
        {FileOperation::CreateDirectory, [&] { Directory::CreateDirectory(At("new")); }},
        {FileOperation::Read, [&] { File::ReadAllBytes(At("present")); }},
        {FileOperation::Write, [&] { File::WriteAllBytes(At("written"), "abcd"); }},
        {FileOperation::Sync, [&] { File::WriteAllBytes(At("synced"), "abcd"); }},
        {FileOperation::Sync, [&] { Directory::Sync(DataDir()); }},
        {FileOperation::Delete, [&] { File::Delete(At("present")); }},
        {FileOperation::Move, [&] { File::Move(At("present"), At("moved")); }},
        {FileOperation::Delete, [&] { Directory::Delete(At("new")); }},
    };
    for (const Case& c : cases) {
        // With no count or suffix given, the next call of that operation fails. Each fault is used
        // up by its own entry, so none carries over to the next.
        FileSystemFaults::FailNth(c.operation);
        EXPECT_NE(FailureOf(c.call).find("injected fault"), std::string::npos)
            << Platform::IO::FileOperationName(c.operation);
    }
    EXPECT_FALSE(Directory::Exists(At("new")));
    EXPECT_EQ(Read(At("written")), "ab");  // a failed write leaves part of the file
    // The sync comes after the bytes are written, so a failed sync leaves the whole content,
    // unlike the failed write above, which stops after two of four bytes.
    EXPECT_EQ(Read(At("synced")), "abcd");
    EXPECT_TRUE(File::Exists(At("present")));
    EXPECT_FALSE(File::Exists(At("moved")));
}

TEST_F(FileSystemTest, FaultsAreSafeToUseFromManyThreads) {
    // Four threads with 25 deletes each make 100 matching calls, so the 50th is reached whatever
    // their order. A racing counter could miss it or fire twice.
    FileSystemFaults::FailNth(FileOperation::Delete, 50, ".x");
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads are running.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                try {
                    // None of these files exist, and deleting a missing file is no error, so each
                    // exception counted is the injected one.
                    File::Delete(At("t" + std::to_string(t) + "_" + std::to_string(i) + ".x"));
                } catch (const IOException&) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 1);
}

TEST_F(FileSystemTest, ResetDisarmsEveryFault) {
    FileSystemFaults::FailNth(FileOperation::Move);
    // Without this call the move below would be the first match and would throw.
    FileSystemFaults::Reset();
    Write(At("a"), "x");
    EXPECT_NO_THROW(File::Move(At("a"), At("b")));
}

}  // namespace
