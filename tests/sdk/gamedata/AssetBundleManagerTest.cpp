// The SDK's content bundles: paths and cache keys, downloads from the peer server's bundle folder
// through the bundle cache, the table, retries and final failures, the cached loads, and the
// start-up upkeep of the table.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/lang/DateTime.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/BundleCache.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AssetBundleManager.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "support/AssetFiles.h"
#include "support/PeerServer.h"
#include "support/VendorCalls.h"

namespace SdkTests {
namespace {

using Platform::BundleCache;
using Platform::DateTime;
using Platform::Hash128;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::PersistentData;
using Velmo::Ostrel::GameData::AssetBundleManager;
using FaultKind = Testing::LoopbackHttpServer::FaultKind;
using Bundle = AssetBundleManager::Bundle;

// Seconds of engine time per frame, so 10 frames make one second. The waits below are counted in
// these steps.
constexpr double Frame = 0.1;
const std::string HashV1 = "0123456789abcdef0123456789abcdef";
const std::string HashV2 = "fedcba9876543210fedcba9876543210";

// There are two Hash lines, and the one under AssetFileHash carries the bundle's version. A reader
// that took the last one would get the wrong hash.
std::string Manifest(const std::string& hash) {
    return "ManifestFileVersion: 0\nCRC: 1\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: " + hash +
           "\n  TypeTreeHash:\n    serializedVersion: 2\n    Hash: 00000000000000000000000000000000\n";
}

// A bundle is a zip with an asset index. This one holds a single text asset named "greeting", the
// name TextOf() asks for, so the text shows which version was loaded.
std::string BundleBytes(const std::string& text) {
    Platform::AssetIndexEntry greeting;
    greeting.name = "greeting";
    greeting.type = Platform::AssetIndex::TextType;
    greeting.file = "greeting.txt";
    Testing::AssetFiles files;
    files.Add(greeting).File("greeting.txt", text);
    return files.Zip();
}

class AssetBundleManagerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The address comes first, as the services started below are meant to talk to this server.
        // The folder need not exist yet; Publish() creates it.
        peer.Set("bundles", (TempDir() / "peer").string());
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
        // Several tests count console lines, so the level is lowered before anything is logged.
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
        Velmo::Ostrel::Core::PersistentData::Init();
        // Analytics ready, so that response events reach its vendor.
        Velmo::Ostrel::GameData::RemoteConfigManager::EarlyInit();
        Velmo::Ostrel::GameData::Analytics::Init();
        RunFrames(6);
    }
    void TearDown() override {
        // Faults and the peer address are global to the process. They are reset before the base
        // class cleans up, so that a fault a test did not use up cannot strike the clean-up or the
        // next test.
        Platform::IO::FileSystemFaults::Reset();
        Platform::PeerEndpoints::ResetForTests();
        SdkTest::TearDown();
    }
    // The bundle of that path on the peer, with its manifest.
    void Publish(const std::string& path, const std::string& hash, const std::string& text) const {
        const std::filesystem::path file = TempDir() / "peer" / "android" / path;
        std::filesystem::create_directories(file.parent_path());
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete when the server reads them. concat appends to the name and replaces no
        // extension: "promo/offer" gives "promo/offer.manifest".
        std::ofstream(file, std::ios::binary | std::ios::trunc) << BundleBytes(text);
        std::ofstream(std::filesystem::path(file).concat(".manifest"), std::ios::trunc) << Manifest(hash);
    }
    // The path is matched as requested, so a bundle and its manifest fail independently. With
    // requests at 1 the first request is spoiled and a retry goes through.
    void Fault(const std::string& path, FaultKind kind, std::size_t requests = 0) {
        peer.Http().PlayFault("/android/" + path, {kind}, requests);
    }
    std::size_t Requests(const std::string& path) const { return peer.Http().RequestCount("/android/" + path); }
    // Runs frames until the condition holds or the limit passes. The limit is wall-clock time,
    // because the HTTP transfer runs in real time and not in engine time; the short sleep gives it
    // room. The condition is evaluated once more at the end, so it must not change anything, and
    // the result is right even if the time ran out.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 10) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            RunFrameKeepingPace(Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Loads, collecting the text of each bundle heard.
    void Load(const std::string& name, const std::string& folder = {}, int retries = 0) {
        // Appends to heard once per callback, so the size of the vector tells how many callers
        // were answered.
        AssetBundleManager::LoadAsync(name, folder, [this](const Bundle& bundle) { heard.push_back(TextOf(bundle)); },
                                      retries);
    }
    // Gives a missing bundle and a bundle without the asset different texts, so a failure shows
    // which of the two happened.
    static std::string TextOf(const Bundle& bundle) {
        if (!bundle) return "<none>";
        const auto text = bundle->LoadAsset<Platform::TextAsset>("greeting");
        return text ? text->Text() : "<empty>";
    }
    // Adds a row to the stored table, not to the one the manager holds in memory. Call it before
    // Init(), or follow it with ResetForTests() and Init(), or the manager may not see the row.
    static void Row(const std::string& path, const std::string& hash, int usedDaysAgo, int refreshedDaysAgo,
                    bool persistent = false) {
        AssetBundleManager::Hashtable table = PersistentData::Get(AssetBundleManager::HASHTABLE_KEY,
                                                                  AssetBundleManager::Hashtable(), AssetBundleManager::DOMAIN);
        // The time of day is cut off, so an age of 7 days is exactly 7 and the limits can be
        // tested to the day.
        const DateTime today = DateTime::Now().Date();
        table[path] = {hash, today - Platform::TimeSpan(usedDaysAgo * DateTime::TicksPerDay),
                       today - Platform::TimeSpan(refreshedDaysAgo * DateTime::TicksPerDay), persistent};
        PersistentData::Set(AssetBundleManager::HASHTABLE_KEY, table, AssetBundleManager::DOMAIN);
    }
    // The cache holding that version of the path, as a download would leave it.
    static void Cached(const std::string& path, const std::string& hash, const std::string& text) {
        // Puts a version into the cache without a table row; Row() adds that separately, so a test
        // can set up one without the other.
        BundleCache::Store(AssetBundleManager::GetCacheKey(path), Hash128::Parse(hash), BundleBytes(text));
    }
    static bool IsCached(const std::string& path, const std::string& hash) {
        return BundleCache::IsVersionCached(AssetBundleManager::GetCacheKey(path), Hash128::Parse(hash));
    }
    std::vector<nlohmann::json> ResponseEvents() const {
        std::vector<nlohmann::json> events;
        // value() with a default is used because a recorded call need not have a name, and a plain
        // lookup would not cope with that.
        for (const auto& call : VendorCalls("analytics"))
            if (call.value("name", "") == AssetBundleManager::RESPONSE_EVENT) events.push_back(call["parameters"]);
        return events;
    }

    Spyglade::Tools::PeerServer peer;
    std::vector<std::string> heard;
};

TEST(AssetBundlePaths, PathsCacheKeysAndTheRefusedNames) {
    // Slashes around the folder are trimmed, so "/levels/" and "levels" name the same bundle. A
    // folder of slashes alone leaves just the name.
    EXPECT_EQ(AssetBundleManager::GetPath("x", "/levels/"), "levels/x");
    EXPECT_EQ(AssetBundleManager::GetPath("x", "//"), "x");
    EXPECT_EQ(AssetBundleManager::GetPath("x"), "x");
    // Each slash becomes two underscores, which makes the key usable as a single folder name.
    EXPECT_EQ(AssetBundleManager::GetCacheKey("levels/deep/x"), "levels__deep__x");
    try {
        // Written as try and catch because the message is checked too, which EXPECT_THROW cannot
        // do.
        AssetBundleManager::GetPath("a/b");
        FAIL() << "a name with a slash is refused";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Bundle name should not contain '/': a/b");
    }
    // A segment of "." or ".." is refused in the name and anywhere in the folder, as it would lead
    // to a different place than the path says.
    for (const auto& [name, folder] : std::vector<std::pair<std::string, std::string>>{
             {".", ""}, {"..", "levels"}, {"x", ".."}, {"x", "a/../b"}, {"x", "./a"}})
        EXPECT_THROW(AssetBundleManager::GetPath(name, folder), Platform::InvalidOperationException) << name << " in " << folder;
    EXPECT_EQ(Hash128::Parse(HashV1).ToString(), HashV1);
    // Upper-case digits are read but printed in lower case, so two spellings of one hash end up as
    // the same text.
    EXPECT_EQ(Hash128::Parse("0123456789ABCDEF0123456789ABCDEF").ToString(), HashV1);
    for (const char* unreadable : {"", "xyz", "0123456789abcdef0123456789abcdeg", "00000000000000000000000000000000"})
        EXPECT_FALSE(Hash128::Parse(unreadable).isValid()) << unreadable;
}

TEST_F(AssetBundleManagerTest, ADownloadGoesThroughTheCacheIntoTheTableAndJoinedCallersHearIt) {
    Publish("promo/offer", HashV1, "hello v1");
    AssetBundleManager::Init();
    EXPECT_EQ(AssetBundleManager::GetServerURL(), peer.BaseUrl() + "/android/");
    // Both spellings of the folder come to promo/offer, so the second call joins the running
    // download. That is why there are two answers below but one request for the manifest and one
    // for the bundle.
    Load("offer", "/promo/");
    Load("offer", "promo");
    EXPECT_EQ(console.Matching("Already downloading: promo/offer").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"hello v1", "hello v1"}));
    EXPECT_EQ(Requests("promo/offer.manifest"), 1u);
    EXPECT_EQ(Requests("promo/offer"), 1u);
    EXPECT_TRUE(IsCached("promo/offer", HashV1));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Platform::Application::PersistentDataPath()) / "bundle_cache"));
    ASSERT_TRUE(AssetBundleManager::IsBundleDownloaded("offer", "promo"));
    EXPECT_EQ(AssetBundleManager::BundleHashtable().at("promo/offer").Hash, HashV1);
    EXPECT_TRUE(ResponseEvents().empty()) << "successes send no event at the shipped setting";

    // No frame runs before the check, so a bundle already in memory must call back inside
    // LoadAsync.
    Load("offer", "promo");
    EXPECT_EQ(heard.size(), 3u) << "from memory, at once";
    EXPECT_EQ(Requests("promo/offer.manifest"), 1u);
    EXPECT_NE(AssetBundleManager::GetServiceLog().find("\nLoaded bundles: [\"promo/offer\"]\n"), std::string::npos)
        << AssetBundleManager::GetServiceLog();

    // Another run finds the version in the cache and asks nothing.
    AssetBundleManager::ResetForTests();
    AssetBundleManager::Init();
    const auto text = AssetBundleManager::GetAsset<Platform::TextAsset>("greeting", "offer", "promo", true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "hello v1");
    // An asset that is not in the bundle gives null and a console line; a bundle name with a
    // slash, tried below, throws instead.
    EXPECT_FALSE(AssetBundleManager::GetAsset<Platform::TextAsset>("missing", "offer", "promo", true));
    EXPECT_EQ(console.Matching("Couldn't find: missing (TextAsset) in bundle: promo/offer").size(), 1u);
    EXPECT_THROW(AssetBundleManager::GetAsset<Platform::TextAsset>("greeting", "a/b"), Platform::InvalidOperationException);
    EXPECT_EQ(Requests("promo/offer"), 1u);
}

TEST_F(AssetBundleManagerTest, ARetryKeepsEveryJoinedCallerAndA404IsFinal) {
    Publish("offer", HashV1, "hello v1");
    AssetBundleManager::Init();
    // Spoils the first request for the bundle itself. The manifest still arrives, so the failure
    // happens in the second half of the download.
    Fault("offer", FaultKind::Truncated, 1);
    Load("offer", {}, 1);
    // This caller asks for no retries of its own. It still gets the bundle, because it shares the
    // download that the first caller started with one retry.
    Load("offer");
    ASSERT_TRUE(RunUntil([&] { return console.Matching("Couldn't download: offer with error: ").size() == 1; }));
    // While a retry is pending, the callers are not told of the failure.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(IsCached("offer", HashV1)) << "a broken download leaves no version";
    ASSERT_EQ(ResponseEvents().size(), 1u);
    EXPECT_EQ(ResponseEvents()[0]["type"], "bundle");
    EXPECT_EQ(ResponseEvents()[0]["reason"], "fetch");
    // 95 frames of 0.1 s make 9.5 s, just short of the 10 s wait, so a second request by now would
    // be too early.
    RunFrames(95, Frame);
    EXPECT_EQ(Requests("offer"), 1u) << "the retry waits 10 s of realtime";
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"hello v1", "hello v1"})) << "the caller that joined hears the retry too";

    Fault("gone.manifest", FaultKind::Missing);
    // Three retries are allowed, so a single request can only mean that the 404 stopped them.
    AssetBundleManager::LoadAsync("gone", {}, [&](const Bundle&) { heard.push_back("gone"); }, 3);
    ASSERT_TRUE(RunUntil([&] { return console.Matching("Couldn't download hash for: gone with error: ").size() == 1; }));
    // 400 frames of 0.1 s make 40 s, longer than three waits of 10 s would take.
    RunFrames(400, Frame);
    EXPECT_EQ(Requests("gone.manifest"), 1u) << "404 is final";
    // The callback is not called after a final failure either: the two entries are those of the
    // earlier bundle. A caller that waits for an answer gets none.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(ResponseEvents().back()["code"], 404);
}

TEST_F(AssetBundleManagerTest, AnUnreadableHashOrACachedVersionThatFailsToLoad) {
    // The manifest is served correctly, but its hash cannot be read, so the failure is found after
    // the transfer. It is reported with the SDK's own code 990 instead of an HTTP status.
    Publish("offer", "not a hash", "x");
    AssetBundleManager::Init();
    Load("offer");
    ASSERT_TRUE(RunUntil([&] { return console.Matching("Couldn't parse downloaded hash: not a hash for: offer").size() == 1; }));
    ASSERT_FALSE(ResponseEvents().empty());
    EXPECT_EQ(ResponseEvents().back()["code"], 990);
    EXPECT_EQ(ResponseEvents().back()["message"], "Invalid hash");

    // A cached version that does not open: its row and version go, and the server is asked.
    Publish("offer", HashV2, "hello v2");
    // Used and refreshed today, so the start-up upkeep has no reason to touch this row and the
    // load alone has to find the problem.
    Row("offer", HashV1, 0, 0);
    // Stored directly, because Cached() would produce a bundle that opens.
    BundleCache::Store(AssetBundleManager::GetCacheKey("offer"), Hash128::Parse(HashV1), "not a zip");
    AssetBundleManager::ResetForTests();
    AssetBundleManager::Init();
    Load("offer");
    // One answer, though the bundle was asked for twice: the load with the unreadable hash never
    // called back.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard, std::vector<std::string>{"hello v2"});
    EXPECT_FALSE(IsCached("offer", HashV1));
    EXPECT_EQ(AssetBundleManager::BundleHashtable().at("offer").Hash, HashV2);
    Load("offer");
    EXPECT_EQ(heard, (std::vector<std::string>{"hello v2", "hello v2"}));
}

TEST_F(AssetBundleManagerTest, AFailedClearIsRememberedAndReplayedAtTheNextStart) {
    Row("offer", HashV1, 0, 0);
    Cached("offer", HashV1, "hello v1");
    AssetBundleManager::Init();
    // Makes the first deletion of a .bundle file fail, and just that one, so the replay at the
    // next start can succeed.
    Platform::IO::FileSystemFaults::FailNth(Platform::IO::FileOperation::Delete, 1, ".bundle");
    AssetBundleManager::ClearCachedBundle("offer");
    // The row goes even though the file could not be deleted. From here on the file is known only
    // through the uncleared record, which maps the path to the hash and would be the last trace of
    // it.
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("offer"));
    EXPECT_TRUE(IsCached("offer", HashV1));
    const auto uncleared = PersistentData::Get(AssetBundleManager::UNCLEARED_KEY, std::map<std::string, std::string>(),
                                               AssetBundleManager::DOMAIN);
    EXPECT_EQ(uncleared, (std::map<std::string, std::string>{{"offer", HashV1}}));

    AssetBundleManager::ResetForTests();
    // Init works through the uncleared record and removes it once the version is gone.
    AssetBundleManager::Init();
    EXPECT_FALSE(IsCached("offer", HashV1));
    EXPECT_FALSE(PersistentData::Has(AssetBundleManager::UNCLEARED_KEY, AssetBundleManager::DOMAIN));
}

TEST_F(AssetBundleManagerTest, TheOldPreferenceKeysMoveIntoTheStoreAndUnreadableRecordsAreSkipped) {
    // An old record is folder, hash, last use, last refresh and an optional persistent mark, split
    // by bars and keyed by the bundle's name. " levels " is trimmed, which gives levels/x. The
    // record "bad" has a hash and a date in a different form and is skipped. The last one has no
    // mark and counts as not persistent.
    PlayerPrefs::SetString("OST.AssetBundle.Hashtable",
                           R"({"x": " levels |)" + HashV1 + R"(|20260101|20251231|TRUE", "bad": "|h|2026-01-01|20260101", "y": " |)" + HashV2 + R"(|20260102|20260102"})");
    // One key and hash per line. The key k1 appears twice and the first hash is kept; "broken" has
    // no bar and is skipped.
    PlayerPrefs::SetString("OST.AssetBundle.Uncleared", "k1|" + HashV1 + "\nk1|" + HashV2 + "\nbroken\n");
    PlayerPrefs::SetInt("OST.AssetBundle.RefreshHash", 5);
    PlayerPrefs::SetString("OST.AssetBundle.InvalidateHash", "");
    AssetBundleManager::MigrateOldPrefsData();
    for (const char* key : {"OST.AssetBundle.Hashtable", "OST.AssetBundle.Uncleared", "OST.AssetBundle.RefreshHash",
                            "OST.AssetBundle.InvalidateHash"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    const auto& table = AssetBundleManager::BundleHashtable();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("levels/x").ToString(), HashV1 + "|20260101|20251231|true");
    EXPECT_EQ(table.at("y").ToString(), HashV2 + "|20260102|20260102|false");
    EXPECT_EQ(PersistentData::Get(AssetBundleManager::UNCLEARED_KEY, std::map<std::string, std::string>(), AssetBundleManager::DOMAIN),
              (std::map<std::string, std::string>{{"k1", HashV1}}));
    EXPECT_EQ(PersistentData::Get(AssetBundleManager::FORCE_REFRESH_KEY, 0, AssetBundleManager::DOMAIN), 5);
    EXPECT_FALSE(PersistentData::Has(AssetBundleManager::FORCE_INVALIDATE_KEY, AssetBundleManager::DOMAIN));
    // Asks for the raw text instead of the table, to pin the stored form: short keys, dates as
    // yyyyMMdd, and True with a capital, whereas ToString() writes true.
    const std::string stored = PersistentData::Get<std::string>(AssetBundleManager::HASHTABLE_KEY, std::string(),
                                                                AssetBundleManager::DOMAIN);
    EXPECT_NE(stored.find(R"("levels/x":{"h":")" + HashV1 + R"(","u":"20260101","r":"20251231","p":True})"), std::string::npos)
        << stored;
}

TEST_F(AssetBundleManagerTest, TheRefreshAsksForRecentlyUsedHashesAndEvictsStaleBundles) {
    Publish("same", HashV1, "same");
    Publish("changed", HashV2, "changed v2");
    Publish("kept", HashV1, "kept");
    // The rows mark out the limits. Used 3 days ago, a row is asked for after 7, 8 or 9 days
    // without a refresh but not after 6. Unused for 20 days it is left alone, and at 31 it is
    // evicted unless persistent.
    Row("same", HashV1, 3, 8);
    Row("changed", HashV1, 3, 7);
    Cached("changed", HashV1, "changed v1");
    Row("gone", HashV1, 3, 9);
    Cached("gone", HashV1, "gone");
    Fault("gone.manifest", FaultKind::Missing);
    Row("fresh", HashV1, 3, 6);
    Row("idle", HashV1, 20, 20);
    Row("stale", HashV1, 31, 31);
    Cached("stale", HashV1, "stale");
    Row("kept", HashV1, 31, 31, true);
    AssetBundleManager::Init();
    // Waits for the row whose manifest is missing, since losing that row is the visible end of its
    // check.
    ASSERT_TRUE(RunUntil([&] { return !AssetBundleManager::IsBundleDownloaded("gone"); }));
    const auto& table = AssetBundleManager::BundleHashtable();
    const std::string today = DateTime::Now().ToString("yyyyMMdd");
    // The hash on the server is the same as in the row, so the refresh date moves and nothing else
    // has to.
    EXPECT_EQ(table.at("same").LastRefresh.ToString("yyyyMMdd"), today);
    EXPECT_EQ(table.at("changed").Hash, HashV2);
    EXPECT_TRUE(IsCached("changed", HashV2));
    EXPECT_FALSE(IsCached("changed", HashV1)) << "the old version is cleared";
    EXPECT_TRUE(IsCached("gone", HashV1)) << "a 404 drops the row and keeps the version";
    EXPECT_FALSE(table.contains("stale"));
    EXPECT_FALSE(IsCached("stale", HashV1));
    EXPECT_TRUE(table.contains("kept")) << "persistent";
    for (const char* untouched : {"fresh", "idle", "kept"}) EXPECT_EQ(Requests(std::string(untouched) + ".manifest"), 0u) << untouched;
    EXPECT_EQ(console.Matching("Couldn't fetch manifest file. It does not exist in server! Path: gone").size(), 1u);

    // One forced refresh per change of the remote number.
    EXPECT_TRUE(AssetBundleManager::CheckForceRefreshHash(5));
    EXPECT_FALSE(AssetBundleManager::CheckForceRefreshHash(5));
}

TEST_F(AssetBundleManagerTest, AChangedDeveloperHashWipesTheCacheOnce) {
    Row("offer", HashV1, 0, 0);
    Cached("offer", HashV1, "hello");
    EXPECT_TRUE(AssetBundleManager::CheckForceInvalidateHash("v2"));
    EXPECT_FALSE(AssetBundleManager::CheckForceInvalidateHash("v2"));
    // Overwrites the "v2" stored above, so that the stored value differs from the configured one
    // again.
    PersistentData::Set(AssetBundleManager::FORCE_INVALIDATE_KEY, std::string("old"), AssetBundleManager::DOMAIN);
    AssetBundleManager::CheckCacheInvalidate();
    EXPECT_EQ(console.Matching("All cache invalidated forcibly").size(), 1u);
    EXPECT_FALSE(IsCached("offer", HashV1));
    EXPECT_FALSE(PersistentData::Has(AssetBundleManager::HASHTABLE_KEY, AssetBundleManager::DOMAIN));
    // The wipe must have stored the new value, or this call would wipe once more and the line
    // would appear twice.
    AssetBundleManager::CheckCacheInvalidate();
    EXPECT_EQ(console.Matching("All cache invalidated forcibly").size(), 1u);
}

}  // namespace
}  // namespace SdkTests
