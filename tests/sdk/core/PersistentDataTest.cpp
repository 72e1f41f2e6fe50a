/*
 * Checks the persistent store from its cipher up to whole domains saved by several threads. A
 * change is held in the domain's memory, waits, and is then written on the thread pool to a .tmp
 * file, read back and renamed over the real file; reports and follow-up saves go through the main
 * thread. Loading goes the other way: decipher, unzip, parse, and set aside what cannot be read.
 * The fixture's helpers move frames and worker threads in the order this needs, and read or write
 * the files directly, so that the domain's memory cannot hide a wrong file.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/FileSystemFaults.h"
#include "platform/io/GZip.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/tools/JsonSerializable.h"
#include "sdk/tools/OstrelEncryption.h"

namespace SdkTests {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Platform::IO::FileOperation;
using Platform::IO::FileSystemFaults;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::PersistentData;
using Velmo::Ostrel::Core::PersistentDataDomain;
using Velmo::Ostrel::Tools::OstrelEncryption;
using Status = PersistentDataDomain::WriteStatus;

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned: with a signed char, a value such as 0xab would be negative and
    // index outside the digits. Here it gives "ab".
    for (unsigned char c : bytes) text += {digits[c >> 4], digits[c & 15]};
    return text;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string rather than raising an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Lets a test place a file before the store itself has made its folder.
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read right after it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A record type of the test's own, kept by the store as JSON text. The order of the fields below
// is their order in the text the test expects.
struct Reward {
    std::string kind;
    int count = 0;

    OSTREL_JSON_RECORD(Reward) {
        record.Field("kind", &Reward::kind);
        record.Field("count", &Reward::count);
    }
};

TEST(OstrelEncryptionTest, EnciphersTheWordsOfThePayloadAsXxtea) {
    struct Case {
        std::string data;
        std::string key;
        std::string cipher;
    };
    // Text is processed in words of 4 bytes: the 19 bytes of the second row become 20, which are
    // the 40 hex digits expected. In the last row the key "abc" grows from 3 to 6, 12 and then 24
    // characters, of which the cipher takes 16.
    const Case cases[] = {
        // The published vector: zero key, two zero words.
        {std::string(8, '\0'), std::string(16, '\0'), "ab043705808c5d57"},
        // The store's key of "Default"; the last word filled up with zero bytes.
        {"0123456789abcdefXYZ", "RGVmYXVsdA==7351", "6fdecfd5154adea53aca3df44f261ac96c75ce12"},
        // A short key is doubled until it has 16 characters.
        {"{\"a\":1}", "abc", "2aa9f8889fdb9982"},
    };
    for (const Case& c : cases) {
        const std::string cipher = OstrelEncryption::Encrypt(c.data, c.key);
        EXPECT_EQ(Hex(cipher), c.cipher);
        std::string padded = c.data;
        // The cipher carries no length, so deciphering cannot tell padding from data. The 7 bytes
        // of the last row come back as 8, with one zero byte at the end.
        padded.resize(cipher.size(), '\0');
        EXPECT_EQ(OstrelEncryption::Decrypt(cipher, c.key), padded) << "every word back, the padding too";
    }
}

TEST(OstrelEncryptionTest, WhatItCannotMixComesBackAsItIs) {
    EXPECT_EQ(OstrelEncryption::Encrypt("", "key"), "");
    EXPECT_EQ(OstrelEncryption::Encrypt("payload!", ""), "payload!");
    EXPECT_EQ(OstrelEncryption::Encrypt("abc", "key"), "abc") << "fewer than two words";
    // These 12 bytes fill three whole words, so no padding enters the round trip.
    const std::string text = OstrelEncryption::EncryptText("hello, store", "key");
    EXPECT_EQ(OstrelEncryption::DecryptText(text, "key"), "hello, store");
}

TEST(PersistentDataDomainTest, FileNamesDropWhatFileNamesForbidAndNeverLeaveTheFolder) {
    const std::string accented = "\xC3\xA9";  // one character, two bytes
    struct Case {
        std::string name;
        std::string file;
    };
    // Forbidden characters are dropped before the dots are looked at, so "/.." becomes ".." and
    // then "_..". The limit behaves as 100 UTF-16 units, not bytes: 99 letters and a two-byte
    // character are kept whole, 98 letters and an emoji of two units just fit, and after 99
    // letters the emoji is left out entirely rather than split. The explicit length 5 is needed
    // because the string contains a zero byte.
    const Case cases[] = {
        {"OSTPD.SuperUser", "OSTPD.SuperUser"},
        {std::string("a/b\0c", 5), "abc"},
        {"  padded \t", "padded"},
        {"", "Default"},
        {" / ", "Default"},
        {".", "_."},
        {"..", "_.."},
        {"/..", "_.."},
        {std::string(99, 'x') + accented + "tail", std::string(99, 'x') + accented},
        {std::string(98, 'x') + "\xF0\x9F\x98\x80", std::string(98, 'x') + "\xF0\x9F\x98\x80"},
        {std::string(99, 'x') + "\xF0\x9F\x98\x80", std::string(99, 'x')},
    };
    for (const Case& c : cases) EXPECT_EQ(PersistentDataDomain::FormatFileName(c.name), c.file) << c.name;
    EXPECT_EQ(PersistentDataDomain::KeyText("Default"), "RGVmYXVsdA==7351");
    // The cipher takes 16 characters of the key: names alike in their first 12 bytes share it.
    EXPECT_EQ(OstrelEncryption::Encrypt("payloads", PersistentDataDomain::KeyText("OSTPD.Shared-A")),
              OstrelEncryption::Encrypt("payloads", PersistentDataDomain::KeyText("OSTPD.Shared-B")));
}

class PersistentDataTest : public SdkTest {
protected:
    // Analytics is set up so that Reports can find what the store sends there, and the dispatcher
    // so that workers can hand tasks to the main thread. Both need the base fixture's set-up
    // first.
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::GameData::Analytics::Init();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        RunFrames(1);
    }

    // The reference belongs to the object currently registered under the name. Reloading or
    // deleting a domain puts another object in its place, so fetch it anew afterwards.
    static PersistentDataDomain& Domain(std::string_view name) { return PersistentData::GetDomainData(name); }
    fs::path Folder() const { return DataDir() / "OST.Preferences"; }
    fs::path FileOf(std::string_view name) const { return Folder() / PersistentDataDomain::FormatFileName(name); }
    // Appends to the whole name. Replacing the extension instead would turn "OSTPD.SuperUser" into
    // "OSTPD.tmp".
    static fs::path With(const fs::path& path, const char* suffix) { return fs::path(path.string() + suffix); }

    // The wait of every save, then their writes, then what they left to the main thread.
    void Settle() {
        // Seven frames pass the wait of 100 ms, where five stay within it. The second round is for
        // a change that arrived during a write: its save starts only in a main thread frame, then
        // has its own wait and its own write.
        RunFrames(7);
        WaitForThreadPool();
        RunFrames(1);
        RunFrames(7);
        WaitForThreadPool();
    }
    // The domain's file read back as the format says: deciphered, gunzipped, then the SDK's JSON.
    json Stored(std::string_view name) const {
        const std::string plain =
            OstrelEncryption::Decrypt(ReadBytes(FileOf(name)), PersistentDataDomain::KeyText(name));
        EXPECT_TRUE(Platform::IO::GZip::HasMagic(plain));
        return ToJson(Velmo::Ostrel::Tools::OstrelJson::Deserialize(Platform::IO::GZip::Decompress(plain)));
    }
    // Converted so that tests can compare against a parsed literal, whose equality ignores the
    // order of the keys. Arrays and objects are converted by recursion.
    static json ToJson(const Velmo::Ostrel::Tools::JsonObject& value) {
        using Velmo::Ostrel::Tools::JsonKind;
        switch (value.Kind()) {
            case JsonKind::Empty:
                return nullptr;
            case JsonKind::Boolean:
                return value.BoolValue();
            case JsonKind::Integer:
                return value.LongValue();
            case JsonKind::Real:
                return value.DoubleValue();
            case JsonKind::Text:
                return value.StringValue();
            case JsonKind::Array: {
                json array = json::array();
                for (const auto& item : value.ArrayValue()) array.push_back(ToJson(item));
                return array;
            }
            case JsonKind::Object: {
                json object = json::object();
                for (const auto& [key, item] : value.DictValue()) object[key] = ToJson(item);
                return object;
            }
        }
        // Reached only for a kind that has no case above.
        return nullptr;
    }
    // A file as another writer of the format leaves it.
    void Store(std::string_view name, const std::string& text, bool gzip = true, const char* suffix = "") {
        // The suffix changes the file but not the key, which comes from the domain's name alone. A
        // .tmp file written here can therefore be deciphered by that domain.
        const std::string payload = gzip ? Platform::IO::GZip::Compress(text) : text;
        WriteBytes(With(FileOf(name), suffix), OstrelEncryption::Encrypt(payload, PersistentDataDomain::KeyText(name)));
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> messages;
        for (const json& call : VendorCalls("analytics"))
            if (call.value("call", "") == "exception") messages.push_back(call.value("message", ""));
        return messages;
    }
    bool Reported(std::string_view part) {
        // Reports made on a worker reach analytics through the main thread, so a frame has to run
        // first. It also moves time on, which counts toward the wait of a scheduled save.
        RunFrames(1);
        for (const std::string& message : Reports())
            if (message.find(part) != std::string::npos) return true;
        return false;
    }
    // A domain large enough that its save takes a while; saved once.
    void Large(std::string_view name) {
        for (int i = 0; i < 4000; ++i) PersistentData::Set("key" + std::to_string(i), std::string(200, 'v'), name);
        // Leaves the domain idle, so that the write seen by WhileWriting is one it started itself.
        Settle();
    }
    // Starts the domain's save at once and returns once it is writing.
    static bool WhileWriting(std::string_view name) {
        // Save writes only scheduled changes, so there must be a real one. After Large, the count
        // of 4000 is stored under a new key.
        PersistentData::Set("kick", static_cast<int>(Domain(name).Count()), name);
        PersistentData::Save(name);
        // Polls without running a frame, bounded by a number of rounds so that a save which never
        // starts cannot hang the test. Idle means the write ended before it was seen; callers
        // assert the result, because their test means nothing without the overlap.
        for (int i = 0; i < 10'000'000; ++i) {
            const Status status = Domain(name).Status();
            if (status == Status::Writing) return true;
            if (status == Status::Idle) return false;
        }
        return false;
    }
};

TEST_F(PersistentDataTest, AFreshInstallMakesTheFolderAndStartsEmpty) {
    // The first access to a domain loads it, and it is this load that makes the folder.
    EXPECT_FALSE(PersistentData::Has("anything", "OSTPD.SuperUser"));
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_TRUE(fs::is_empty(Folder())) << "no file, nothing set aside";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PersistentDataTest, AChangeIsSavedAfterItsWaitInTheFormatOfTheStore) {
    PersistentData::Set("ForcedAds", 0, "OSTPD.SuperUser");
    PersistentData::Set("VerboseMode", true, "OSTPD.SuperUser");
    PersistentData::Set("Code", "zelkan", "OSTPD.SuperUser");
    PersistentData::Set("Rate", 0.5, "OSTPD.SuperUser");
    EXPECT_EQ(Domain("OSTPD.SuperUser").Status(), Status::Collecting);
    RunFrames(5);
    // Gives a write that started too early the time to finish, so that the check below would catch
    // it.
    WaitForThreadPool();
    EXPECT_FALSE(fs::exists(FileOf("OSTPD.SuperUser"))) << "within the 100 ms";
    Settle();
    EXPECT_EQ(Stored("OSTPD.SuperUser"),
              json::parse(R"({"ForcedAds":0,"VerboseMode":true,"Code":"zelkan","Rate":0.5})"));
    // The cipher's output consists of whole words of 4 bytes.
    EXPECT_EQ(ReadBytes(FileOf("OSTPD.SuperUser")).size() % 4, 0u);
    EXPECT_FALSE(fs::exists(With(FileOf("OSTPD.SuperUser"), ".tmp")));
    // Drops the domains held in memory, so the reads below have to come from the file.
    PersistentData::ResetForTests();
    EXPECT_EQ(PersistentData::Get("ForcedAds", -1, "OSTPD.SuperUser"), 0) << "a 64-bit number read back as an int";
    EXPECT_TRUE(PersistentData::Get("VerboseMode", false, "OSTPD.SuperUser"));
    EXPECT_EQ(PersistentData::Get<std::string>("Code", "", "OSTPD.SuperUser"), "zelkan");
    EXPECT_DOUBLE_EQ(PersistentData::Get("Rate", 0.0, "OSTPD.SuperUser"), 0.5);
}

TEST_F(PersistentDataTest, OnlyARealChangeSchedulesASave) {
    PersistentData::Set("count", 3);
    Settle();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool saves;
    };
    const Case cases[] = {
        {"the same int", [] { PersistentData::Set("count", 3); }, false},
        {"the same number as a 64-bit int", [] { PersistentData::Set("count", std::int64_t{3}); }, true},
        {"the same text", [] { PersistentData::Set("name", std::string("x")); }, true},
        {"the same text again", [] { PersistentData::Set("name", "x"); }, false},
        {"an absent key deleted", [] { PersistentData::Delete("missing"); }, false},
        {"null", [] { PersistentData::Set("name", nullptr); }, true},
    };
    // The rows build on one another: the third stores "x" under "name", which makes the fourth a
    // repeat, and the last one takes the key away again. A number of another integer type counts
    // as a change although its value is the same.
    for (const Case& c : cases) {
        c.change();
        // Checked before Settle, while a scheduled save still shows in the status.
        EXPECT_EQ(Domain(PersistentData::DEFAULT_DOMAIN).Status() != Status::Idle, c.saves) << c.name;
        Settle();
    }
    // Setting null removes the key, in memory and in the file.
    EXPECT_FALSE(PersistentData::Has("name"));
    EXPECT_EQ(Stored("Default"), json::parse(R"({"count":3})"));
}

TEST_F(PersistentDataTest, ValuesOfOtherTypesAreKeptAsTheirJsonText) {
    PersistentData::Set("reward", Reward{"coin", 5}, "Rewards");
    EXPECT_EQ(PersistentData::Get<std::string>("reward", "", "Rewards"), R"({"kind":"coin","count":5})");
    // The same stored text is parsed back, because the type asked for is a record and not a
    // string.
    const Reward read = PersistentData::Get("reward", Reward{}, "Rewards");
    EXPECT_EQ(read.kind, "coin");
    EXPECT_EQ(read.count, 5);
    PersistentData::Set("flag", "true", "Rewards");
    EXPECT_TRUE(PersistentData::Get("flag", false, "Rewards")) << "the text \"true\" reads as true";
    int made = 0;
    auto getter = [&made] { return ++made; };
    EXPECT_EQ(PersistentData::Get<int>("absent", getter, "Rewards"), 1);
    EXPECT_EQ(PersistentData::Get<std::string>(
                  "flag",
                  [&made] {
                      ++made;
                      return std::string();
                  },
                  "Rewards"),
              "true");
    EXPECT_EQ(made, 1) << "the getter is called only for an absent key";
    // Starts at 7 to show that a failed TryGet overwrites the variable with the type's default.
    int out = 7;
    EXPECT_FALSE(PersistentData::TryGet("absent", out, "Rewards"));
    EXPECT_EQ(out, 0);
}

TEST_F(PersistentDataTest, ObjectsAndArraysInAFileAreHeldAsTheirJsonText) {
    // Must be placed before the first access to the domain, since that access loads the file once.
    Store("Loaded", R"({"list":[1,2],"obj":{"a":"b"},"n":7})");
    EXPECT_EQ(PersistentData::Get<std::string>("list", "", "Loaded"), "[1,2]");
    EXPECT_EQ(PersistentData::Get<std::string>("obj", "", "Loaded"), R"({"a":"b"})");
    EXPECT_EQ(PersistentData::Get("n", 0, "Loaded"), 7);
}

TEST_F(PersistentDataTest, AFileReadsAsTheJsonLibraryReadsItsObject) {
    struct Case {
        const char* text;
        const char* keys;  // what the domain holds, as "key=value" texts
        bool setAside;
    };
    // Stray commas are tolerated. A list or a bare null is valid JSON but not an object, so the
    // file is set aside just like a malformed one.
    const Case cases[] = {
        {R"({"a":1,"b":2,"a":null})", "b=2", false},  // a repeated key's later value wins, null too
        {R"({"a":null,"a":3})", "a=3", false},
        {R"({"a":1,"a":"x","b":[1],"b":{"c":2}})", R"(a=x b={"c":2})", false},
        {R"({,,"a":1,})", "a=1", false},
        {"{}", "", false},
        {R"({"a":1,"b" 2})", "", true},  // a member without its colon empties the object
        {R"({"a":1,word})", "", true},
        {"[1,2]", "", true},
        {"null", "", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A name per row gives each text its own file and a domain that has not been loaded yet.
        const std::string name = "Read" + std::to_string(index++);
        Store(name, c.text);
        std::vector<std::string> held;
        for (const char* key : {"a", "b"})
            if (PersistentData::Has(key, name))
                held.push_back(std::string(key) + "=" + PersistentData::Get<std::string>(key, "", name));
        std::string joined;
        for (const std::string& entry : held) joined += (joined.empty() ? "" : " ") + entry;
        EXPECT_EQ(joined, c.keys) << c.text;
        // Makes sure the domain holds no key besides the two that were asked for.
        EXPECT_EQ(Domain(name).Count(), held.size()) << c.text;
        EXPECT_EQ(fs::exists(With(FileOf(name), ".corrupted")), c.setAside) << c.text;
    }
}

TEST_F(PersistentDataTest, AFileThatIsNotGzipDataIsReadAsText) {
    // Enciphered but not compressed: the content decides whether it is unzipped.
    Store("Plain", R"({"plain":true})", false);
    EXPECT_TRUE(PersistentData::Get("plain", false, "Plain"));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PersistentDataTest, AnUnreadableFileIsSetAsideAndOverwritten) {
    WriteBytes(FileOf("Broken"), "this is no cipher text at all");
    // This access loads the domain, fails to read the file and moves it aside, which frees the
    // name for the save below.
    EXPECT_FALSE(PersistentData::Has("x", "Broken"));
    EXPECT_TRUE(fs::exists(With(FileOf("Broken"), ".corrupted")));
    PersistentData::Set("x", 1, "Broken");
    Settle();
    EXPECT_EQ(Stored("Broken"), json::parse(R"({"x":1})"));
}

TEST_F(PersistentDataTest, AReadableLeftoverTempFileWinsAndAnUnreadableOneIsSetAside) {
    Store("Recovered", R"({"from":"file"})");
    Store("Recovered", R"({"from":"tmp"})", true, ".tmp");
    // Must come before the load in the next line, which writes the recovery entry.
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Warning);
    EXPECT_EQ(PersistentData::Get<std::string>("from", "", "Recovered"), "tmp");
    EXPECT_EQ(console.WithFirstLine("OSTREL/DATA: Recovered PersistentData domain from tmp file: Recovered").size(),
              1u);
    // No frame has run since the load, so the load itself put the temporary file in the place of
    // the real one.
    EXPECT_FALSE(fs::exists(With(FileOf("Recovered"), ".tmp")));
    EXPECT_EQ(Stored("Recovered"), json::parse(R"({"from":"tmp"})"));

    Store("Kept", R"({"from":"file"})");
    WriteBytes(With(FileOf("Kept"), ".tmp"), "half a write");
    EXPECT_EQ(PersistentData::Get<std::string>("from", "", "Kept"), "file");
    // Only the temporary file is set aside; the real one is still there and supplies the value.
    EXPECT_TRUE(fs::exists(With(FileOf("Kept"), ".tmp.corrupted")));
}

TEST_F(PersistentDataTest, ABurstOfChangesIsOneSaveAndAChangeWhileWritingIsOneMore) {
    for (int i = 0; i < 10; ++i) PersistentData::Set("k" + std::to_string(i), i, "Burst");
    Settle();
    EXPECT_EQ(Stored("Burst").size(), 10u);

    Large("Busy");
    ASSERT_TRUE(WhileWriting("Busy"));
    // A change during a write does not touch that write but marks the domain for one more. The
    // second change below joins the same follow-up save.
    PersistentData::Set("late", 1, "Busy");
    EXPECT_EQ(Domain("Busy").Status(), Status::Pending);
    PersistentData::Set("later", 2, "Busy");
    WaitForThreadPool();
    // The worker has finished, but the follow-up save waits for a main thread frame, and none has
    // run yet.
    EXPECT_EQ(Domain("Busy").Status(), Status::Idle) << "the next save starts from the main thread";
    RunFrames(1);
    EXPECT_EQ(Domain("Busy").Status(), Status::Collecting);
    Settle();
    EXPECT_EQ(Stored("Busy")["later"], 2);
}

TEST_F(PersistentDataTest, APauseEndsTheWaitAndTheWriteIsSynchronous) {
    PersistentData::Init();
    AppPauseTracker::Init();
    // Makes the first attempt fail, so that the retry of the synchronous write is covered too.
    FileSystemFaults::FailNth(FileOperation::Write, 1, ".tmp");
    PersistentData::Set("paused", true, "Lifecycle");
    // No frame runs between the change and this call, so the wait cannot have ended by itself.
    AppPauseTracker::NotifyPause(PauseReason::Unknown);
    WaitForThreadPool();
    EXPECT_EQ(Domain("Lifecycle").Status(), Status::Idle) << "written without a frame";
    EXPECT_EQ(Stored("Lifecycle"), json::parse(R"({"paused":true})"));
    // The message lacks the word "async" that writes on the thread pool put there, which shows
    // that the synchronous path was taken.
    EXPECT_TRUE(
        Reported("Failed to write temp file '" + With(FileOf("Lifecycle"), ".tmp").string() + "' (attempt 1): "));
}

TEST_F(PersistentDataTest, SaveWritesOnlyWhatIsScheduled) {
    // Loads the domain without changing it, so neither Save nor SaveAll finds anything to write.
    PersistentData::Has("x", "Quiet");
    PersistentData::Save("Quiet");
    PersistentData::SaveAll();
    WaitForThreadPool();
    EXPECT_EQ(Domain("Quiet").Status(), Status::Idle);
    EXPECT_FALSE(fs::exists(FileOf("Quiet")));
}

TEST_F(PersistentDataTest, TheLastKeyGoneDeletesTheFiles) {
    PersistentData::Set("only", 1, "Emptied");
    Settle();
    // Written once the domain is loaded and saved; a leftover present at load time would have been
    // taken up or set aside instead.
    WriteBytes(With(FileOf("Emptied"), ".tmp"), "left over");
    PersistentData::Delete("only", "Emptied");
    Settle();
    EXPECT_FALSE(fs::exists(FileOf("Emptied")));
    EXPECT_FALSE(fs::exists(With(FileOf("Emptied"), ".tmp")));
}

TEST_F(PersistentDataTest, FailedWritesReadsAndRenamesAreRetriedOrLeaveTheFileAndTheDomainDirty) {
    PersistentData::Set("v", 1, "Faults");
    Settle();
    const std::string tmp = With(FileOf("Faults"), ".tmp").string();
    // A failed write and a failed read back are retried.
    FileSystemFaults::FailNth(FileOperation::Write, 1, ".tmp");
    // The two faults hit different attempts: the first fails to write and so has nothing to read
    // back, the second writes but fails its check, and the third succeeds with the value 2.
    FileSystemFaults::FailNth(FileOperation::Read, 1, ".tmp");
    PersistentData::Set("v", 2, "Faults");
    Settle();
    EXPECT_EQ(Stored("Faults"), json::parse(R"({"v":2})"));
    EXPECT_TRUE(Reported("Failed to write temp file async '" + tmp + "' (attempt 1): "));
    EXPECT_TRUE(Reported("Temp file validation threw (attempt 2): "));

    // Three failures keep the old file; the domain stays dirty and the next SaveAll writes it.
    for (int nth = 1; nth <= 3; ++nth) FileSystemFaults::FailNth(FileOperation::Write, nth, ".tmp");
    PersistentData::Set("v", 3, "Faults");
    Settle();
    EXPECT_TRUE(Reported("All 3 save attempts failed, keeping original file: " + FileOf("Faults").string()));
    EXPECT_EQ(Stored("Faults"), json::parse(R"({"v":2})"));
    EXPECT_FALSE(fs::exists(tmp));
    // No new change is made here. The value 3 gets written only because the failed save left the
    // domain dirty.
    PersistentData::SaveAll();
    Settle();
    EXPECT_EQ(Stored("Faults"), json::parse(R"({"v":3})"));

    // A failed rename is reported and the next change writes again.
    FileSystemFaults::FailNth(FileOperation::Move, 1, ".tmp");
    PersistentData::Set("v", 4, "Faults");
    Settle();
    EXPECT_TRUE(Reported("Failed to finalize save (tmp: '" + tmp + "'"));
    // After the failed rename the real file still holds 3 and the .tmp file 4. Dropping the memory
    // forces a load that has to choose between them.
    PersistentData::ResetForTests();
    EXPECT_EQ(PersistentData::Get("v", 0, "Faults"), 4) << "the temporary file is the newer one and wins";
}

TEST_F(PersistentDataTest, AFolderThatCannotBeMadeIsReportedAndTheDomainLivesInMemory) {
    // Only the first attempt to make the folder fails, so the later save can make it.
    FileSystemFaults::FailNth(FileOperation::CreateDirectory, 1, "OST.Preferences");
    PersistentData::Set("x", 1, "NoFolder");
    EXPECT_TRUE(Reported("Failed to create directory '" + Folder().string() + "' for loading domain 'NoFolder': "));
    EXPECT_EQ(PersistentData::Get("x", 0, "NoFolder"), 1);
    Settle();
    EXPECT_EQ(Stored("NoFolder"), json::parse(R"({"x":1})")) << "the save makes the folder";
}

TEST_F(PersistentDataTest, DeletingAndReloadingDomains) {
    PersistentData::Set("a", 1, "One");
    PersistentData::Set("b", 2, "Two");
    Settle();
    PersistentData::DeleteDomain("One");
    WaitForThreadPool();
    // The file is checked before the next line, whose access makes a new domain object under the
    // same name.
    EXPECT_FALSE(fs::exists(FileOf("One")));
    EXPECT_FALSE(PersistentData::Has("a", "One"));

    // Changes the file behind a loaded domain. The old value 2 stays until ReloadDomain lets the
    // file be read again.
    Store("Two", R"({"b":20})");
    EXPECT_EQ(PersistentData::Get("b", 0, "Two"), 2) << "held in memory";
    PersistentData::ReloadDomain("Two");
    EXPECT_EQ(PersistentData::Get("b", 0, "Two"), 20);

    PersistentData::DeleteAll();
    WaitForThreadPool();
    // Has to be checked before the next access, because loading a domain would make the folder
    // again.
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_FALSE(PersistentData::Has("b", "Two"));
}

// A removed domain's running save and the save of the object made in its place once wrote one
// temporary file at once: the older content could land last.
TEST_F(PersistentDataTest, TheObjectMadeInPlaceOfARemovedOneSavesAfterIt) {
    Large("Shared");
    ASSERT_TRUE(WhileWriting("Shared"));
    // The removed object is still writing at this moment, while the next line already makes and
    // changes its successor.
    PersistentData::ReloadDomain("Shared");
    PersistentData::Set("newer", true, "Shared");
    PersistentData::Save("Shared");
    Settle();
    // If the older write landed last, this key would be missing from the file.
    EXPECT_TRUE(Stored("Shared").value("newer", false));
}

TEST_F(PersistentDataTest, ChangesFromManyThreadsAllArrive) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                // The thread's number is part of the key, so the four threads never overwrite one
                // another: 4 times 200 gives the 800 keys expected.
                PersistentData::Set("t" + std::to_string(t) + "_" + std::to_string(i), i, "Threads");
                // Reads a key that the first thread writes, so that reads and changes run side by
                // side.
                PersistentData::Get("t0_0", 0, "Threads");
            }
        });
    // A second of frames on the main thread while the workers are started, so that saves can fall
    // between their changes.
    for (int i = 0; i < 20; ++i) RunFrames(1, 0.05);
    // Settle may only begin once no thread can add another change.
    for (std::thread& thread : threads) thread.join();
    Settle();
    EXPECT_EQ(Stored("Threads").size(), 800u);
}

}  // namespace
}  // namespace SdkTests
