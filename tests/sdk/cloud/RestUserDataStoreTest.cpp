// Cloud save with the data in the SDK's REST store (the peer "cloud"), the stamps in the games
// cloud: the read's outcomes, the change set and its log, the upload's time-out, the key and the
// address the store may use.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/cloud/CloudSaveTest.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using FaultKind = Testing::LoopbackHttpServer::FaultKind;
using json = nlohmann::json;

constexpr const char* Key = "Cl0udKey";

// Each test starts with level 3, 10 coins and a first-open date on the device. The key file is not
// written here, so a test that expects a bearer header must call WriteKey before Start.
class RestUserDataStoreTest : public CloudSaveTest {
protected:
    // The Config directory has to exist before WriteKey runs, because an ofstream creates the file
    // but no missing directories, and the failed write would go unnoticed.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = CloudSaveTest::MakeOptions();
        options.generatedResourcesPath = TempDir() / "generated";
        std::filesystem::create_directories(options.generatedResourcesPath / "Config");
        return options;
    }
    void SetUp() override {
        CloudSaveTest::SetUp();
        RemoteSettings(NoCooldownsServerSave);
        PlayerPrefs::SetInt("level_index", 3);
        PlayerPrefs::SetInt("coin_count", 10);
        PlayerPrefs::SetString("OST.FirstOpen", "01/02/2024 10:00:00");
    }
    // The key is pasted into the JSON unescaped, so it must hold no quote or backslash. The stream
    // is a temporary that closes at the end of the statement, so the file is complete on return,
    // and a second call replaces the first key.
    void WriteKey(const std::string& key) const {
        std::ofstream(TempDir() / "generated" / "Config" / "PeerEndpoints.keys.json", std::ios::trunc)
            << "{\"cloud\": \"" << key << "\"}";
    }
    // Returns copies in the order they were received. The list reaches back over earlier runs of
    // the same test, so a test that has called NextRun must compare with an earlier count or index
    // past the old requests.
    std::vector<Testing::LoopbackHttpServer::Request> ItemRequests(const std::string& method) const {
        std::vector<Testing::LoopbackHttpServer::Request> found;
        for (const auto& request : DeviceRequests())
            if (request.path == ItemsPath() && request.method == method) found.push_back(request);
        return found;
    }
    // No value means that the store holds no item at this path. Text that is not JSON makes the
    // parse throw, which fails the test.
    std::optional<json> Stored() {
        std::optional<std::string> text = Get(ItemsPath());
        if (!text) return std::nullopt;
        return json::parse(*text);
    }
};

TEST_F(RestUserDataStoreTest, AnEmptyStoreGetsTheChangeSetWithTheDeploymentsKey) {
    WriteKey(Key);
    VerifiedPlayer();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::NoData}));
    const auto puts = ItemRequests("PUT");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(puts[0].Header("Authorization"), std::string("Bearer ") + Key);
    EXPECT_EQ(ItemRequests("GET")[0].Header("Authorization"), std::string("Bearer ") + Key);
    const json sent = json::parse(puts[0].body);
    EXPECT_EQ(sent["level_index"], 3);
    EXPECT_EQ(sent["OSTPD.CloudSave/LocalDataVersion"], 2);
    // An indented or spaced serializer puts a blank after the colon that follows a key, so finding
    // quote, colon, blank would show one.
    EXPECT_EQ(puts[0].body.find("\": "), std::string::npos) << "compact JSON";
    EXPECT_TRUE(console.Matching(Key).empty()) << "the key is never logged";
    EXPECT_TRUE(GamesCloud("OST.LastDeviceTimestamps")->contains(App())) << "the stamps stay in the games cloud";
}

// The first run fills the store and is PUT 0. The second run finds equal stamps and sends nothing
// at its start, so the forced sync is PUT 1. It carries the coins, changed from 10 to 25, and the
// data version, but neither the unchanged level nor the changed first-open date.
TEST_F(RestUserDataStoreTest, OnlyWhatDiffersFromTheCloudIsSentAndAFirstValueNever) {
    VerifiedPlayer();
    Start();
    NextRun();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::AlreadySynced}));
    PlayerPrefs::SetInt("coin_count", 25);
    PlayerPrefs::SetString("OST.FirstOpen", "03/04/2025 10:00:00");
    Synchronizer::SyncUserData(true);
    Settle();
    const auto puts = ItemRequests("PUT");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(json::parse(puts[1].body), (json{{"coin_count", 25}, {"OSTPD.CloudSave/LocalDataVersion", 2}}))
        << "the cloud's first open is kept: never sent over";
    EXPECT_EQ((*Stored())["level_index"], 3) << "the store merged the change into what it held";
    Synchronizer::SyncUserData(true);
    Settle();
    EXPECT_EQ(ItemRequests("PUT").size(), 2u) << "nothing differs now: nothing is sent, even when forced";
    EXPECT_FALSE(PlayerPrefs::HasKey("OST.ChangedUserData")) << "nor logged as a change waiting for its upload";
}

// A silent store kept every upload of the run open; the stamp moved on beside a failed upload.
TEST_F(RestUserDataStoreTest, AFailedOrSilentUploadKeepsItsChangeLogAndIsSentAgainByTheNextRun) {
    VerifiedPlayer();
    Start();
    // Taken after a confirmed upload, this stamp is the baseline that both failing passes must
    // leave alone.
    const std::string stamp = PlayerPrefs::GetString("OST.LastDataChange", "");
    // Both passes expect the same log although the device holds 31 and then 32 coins. The log
    // records what the cloud held, and with the first upload failed that is still 10.
    for (FaultKind fault : {FaultKind::Error, FaultKind::Stall}) {
        NextRun();
        Start();
        PlayerPrefs::SetInt("coin_count", fault == FaultKind::Error ? 31 : 32);
        peer.Http().PlayFault("/*/items/*", {fault, 0, "PUT"}, 1);
        Synchronizer::SyncUserData(true);
        // A stalled request gets no answer at all, so the pass must wait until the client's own
        // time-out ends it.
        if (fault == FaultKind::Stall) OutwaitSilence(); else Settle();
        EXPECT_EQ(PlayerPrefs::GetString("OST.ChangedUserData", ""), R"({"coin_count":10,"OSTPD.CloudSave/LocalDataVersion":2})")
            << "the keys being sent with the values the cloud held";
        EXPECT_EQ(PlayerPrefs::GetString("OST.LastDataChange", ""), stamp) << "no stamp for an unconfirmed upload";
        EXPECT_EQ((*Stored())["coin_count"], 10);
        peer.Http().ClearFaults("/*/items/*");
    }
    EXPECT_EQ(console.Matching("Failed to sync user data: Request timeout").size(), 1u) << "10 s, then a failure";

    // The next run: equal stamps, the picture rebuilt with the logged keys at their cloud values.
    NextRun();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::AlreadySynced}));
    const std::size_t puts = ItemRequests("PUT").size();
    // The pause stands in for an explicit sync. The device holds 32 coins and the rebuilt picture
    // holds the logged 10, so the difference is found again and sent. Had the picture been built
    // from the device alone, it would hold 32 and the change would be lost.
    Engine().SetPause(true);
    Settle();
    ASSERT_EQ(ItemRequests("PUT").size(), puts + 1) << "the unconfirmed change goes at the next sync";
    EXPECT_EQ(json::parse(ItemRequests("PUT").back().body)["coin_count"], 32);
    EXPECT_EQ((*Stored())["coin_count"], 32);
    EXPECT_FALSE(PlayerPrefs::HasKey("OST.ChangedUserData"));
    EXPECT_NE(PlayerPrefs::GetString("OST.LastDataChange", ""), stamp);
}

// The store holds level 9 and the device level 3. If a failed read passed for an empty store, the
// device would upload its 3 over the 9.
TEST_F(RestUserDataStoreTest, AReadThatFailsOrCannotBeReadIsNeverAnEmptyStore) {
    Put(ItemsPath(), R"({"level_index": 9})");
    // The device has no stamp of its own, so this one counts as another device's and makes the
    // start go on to read the data.
    SetStamps({{App(), "-1"}});
    VerifiedPlayer();
    struct Case {
        const char* name;
        FaultKind fault;
    };
    const Case cases[] = {{"a server error", FaultKind::Error},
                          {"a cut body", FaultKind::Truncated},
                          {"an empty body", FaultKind::Empty},
                          {"no answer in 5 s", FaultKind::Stall}};
    for (const Case& c : cases) {
        peer.Http().PlayFault("/*/items/*", {c.fault, 0, "GET"}, 1);
        // Init is called directly so that each case can choose its own wait: the stalled read has
        // to be outwaited, the others just settle.
        Synchronizer::Init();
        if (c.fault == FaultKind::Stall) OutwaitSilence(); else Settle();
        peer.Http().ClearFaults("/*/items/*");
        EXPECT_EQ(heard, (std::vector<Status>{Status::Fail})) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 3) << c.name;
        EXPECT_TRUE(ItemRequests("PUT").empty()) << c.name << ": nothing uploaded over the store's copy";
        NextRun();
    }
    EXPECT_EQ((*Stored())["level_index"], 9);
    // The games cloud is served by the same server, so this start already fails at the stamps,
    // before the store's data is read.
    peer.Http().Stop();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::Fail})) << "the peers stopped";
}

// The stamp is what separates this from the first test: a stamp without data is reported as Empty,
// while no stamp and no data is NoData. The device uploads in both cases.
TEST_F(RestUserDataStoreTest, AStoreThatHoldsNoCopyIsEmptyAndTheDeviceUploads) {
    SetStamps({{App(), "-1"}});
    VerifiedPlayer();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::Empty}));
    EXPECT_EQ((*Stored())["level_index"], 3);
}

TEST_F(RestUserDataStoreTest, AnAddressThatIsNeitherHttpsNorLoopbackLeavesTheDataInTheGamesCloud) {
    WriteKey(Key);
    // These settings replace the ones from SetUp. The address is plain http on a host that is not
    // loopback, so the start falls back to the games cloud for both the read and the upload, even
    // though a key is present.
    RemoteSettings(R"({"dbActive": true, "serverSave": true, "apiUrl": "http://cloud.example.com",
                       "daysBeforeInitialSync": 0, "secondaryCooldown": 0})");
    VerifiedPlayer();
    Start();
    EXPECT_TRUE(ItemRequests("GET").empty() && ItemRequests("PUT").empty());
    EXPECT_EQ((*GamesCloud(DataKey()))["level_index"], 3);
    EXPECT_EQ(console.Matching("The cloud-save address http://cloud.example.com is refused").size(), 1u)
        << "once, however often it is looked at";
}

TEST_F(RestUserDataStoreTest, DeletingFromTheRestStoreIsRefused) {
    VerifiedPlayer();
    Start();
    std::vector<bool> deleted;
    // The refusal arrives inside the call, so no Settle is needed before the answer and its event
    // are checked.
    Synchronizer::DeleteUserData({"Deleted", [&](bool ok) { deleted.push_back(ok); }});
    EXPECT_EQ(deleted, (std::vector<bool>{false})) << "the store has no delete: the caller hears so";
    EXPECT_EQ(Events("user_data_attempt").back(), (json{{"result", -100}, {"type", "delete"}}));
    EXPECT_TRUE(Stored().has_value());
}

}  // namespace
}  // namespace SdkTests
