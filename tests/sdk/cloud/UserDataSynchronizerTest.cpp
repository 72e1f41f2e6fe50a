// Cloud save's start-up, merge and upload on the games cloud: the stamp comparison's branches, the
// rules, the version gate, the faults that must lose nothing, the public fetch and the delete.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/cloud/CloudSaveTest.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/lang/DateTime.h"
#include "sdk/cloud/CloudPrefsConfig.h"
#include "sdk/cloud/DataTimestamp.h"
#include "sdk/core/PersistentData.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::PersistentData;
using Velmo::Ostrel::Tools::JsonDictionary;
using Velmo::Ostrel::Tools::OstrelJson;
using namespace Velmo::Ostrel::Tools::Cloud;
using FaultKind = Testing::LoopbackHttpServer::FaultKind;
using json = nlohmann::json;

// The fixture sets no remote settings and no progress of its own, so each test states what it
// needs before Start. Merge bypasses the network and drives the synchronizer directly, which lets
// the rules be tested without stamps or requests.
class UserDataSynchronizerTest : public CloudSaveTest {
protected:
    // This device's progress: level 3, 10 coins, 12 sessions.
    static void LocalProgress() {
        // The keys cover two rules: level_index and OST.SessionCount take the larger value, while
        // coin_count stays the device's.
        PlayerPrefs::SetInt("level_index", 3);
        PlayerPrefs::SetInt("coin_count", 10);
        PlayerPrefs::SetInt("OST.SessionCount", 12);
    }
    // Merges the cloud copy as a fetch does, with the asset's rules; the change map's JSON.
    std::string Merge(const json& cloud) {
        BaseUserDataSynchronizer& synchronizer = Synchronizer::Instance();
        // The rules are prepared on every call because a test may reset the synchronizer between
        // two merges, and the new instance needs them before SetUserPrefs runs.
        synchronizer.PrepareDataEntryRules(CloudPrefsConfig::Instance());
        JsonDictionary changes;
        // The copy goes through text and the SDK's own parser, so the merge sees the value kinds
        // that parser yields rather than those of the test's JSON library. SetUserPrefs adds the
        // entries it wrote to changes.
        synchronizer.SetUserPrefs(OstrelJson::Deserialize(cloud.dump()).DictValue(), changes);
        return OstrelJson::Serialize(changes);
    }
};

// Of six cloud entries three are written: level 5 beats 3, 40 sessions beat 12, and the stars are
// missing on the device. The 99 coins lose to the device's 10, and the two keys without a rule are
// left out.
TEST_F(UserDataSynchronizerTest, TheMergeFollowsEachKeysRuleAndListsWhatItWrote) {
    LocalProgress();
    const std::string changes = Merge({{"level_index", 5},
                                       {"coin_count", 99},
                                       {"OST.SessionCount", 40},
                                       {"name", "cloud"},
                                       {"OSTPD.Game/stars", 3},
                                       {"untracked", 1}});
    // The comparison fixes the order as well. The test's JSON library sorts its keys, which would
    // put the stars before level_index, yet the persistent-data entry is expected last.
    EXPECT_EQ(changes, R"({"OST.SessionCount":40,"level_index":5,"OSTPD.Game/stars":3})")
        << "Higher takes the larger, Latest keeps the device's, an absent key takes the cloud's";
    EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("coin_count", 0), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("OST.SessionCount", 0), 40);
    EXPECT_FALSE(PlayerPrefs::HasKey("name")) << "no rule, and the selection keeps the local copy";
    EXPECT_FALSE(PlayerPrefs::HasKey("untracked"));
    // The part before the slash names the persistent-data group and the rest the key within it, so
    // the entry is read back as stars in OSTPD.Game.
    EXPECT_EQ(PersistentData::Get("stars", 0, "OSTPD.Game"), 3);
    // This merge runs on top of the first, so the device now holds level 5 and 40 sessions. The
    // cloud's 2 and 5 both lose and nothing is listed.
    EXPECT_EQ(Merge({{"level_index", 2}, {"OST.SessionCount", 5}}), "{}") << "the device's larger values stay";
}

// The purchase total picks the side for keys without a rule, here name. Keys with a rule ignore
// the choice: the coins stay 10 and the level becomes 4 in all three cases, whichever side wins.
TEST_F(UserDataSynchronizerTest, TheCopyWithTheLargerPurchaseTotalWinsAsAWhole) {
    struct Case {
        float local;
        float cloud;
        bool cloudWins;
    };
    // Equal totals go to the device, so the cloud needs a strictly larger one to win: 9.99 against
    // 0 wins, 9.99 against 9.99 does not.
    for (const Case c : {Case{0.0f, 9.99f, true}, Case{9.99f, 0.0f, false}, Case{9.99f, 9.99f, false}}) {
        // The case before has written level 4 and perhaps the cloud's name to the device. Both the
        // prefs and the synchronizer are reset so that its outcome cannot carry over.
        PlayerPrefs::DeleteAll();
        LocalProgress();
        PlayerPrefs::SetString("name", "device");
        PlayerPrefs::SetFloat("OST.TotalMoneySpent", c.local);
        Synchronizer::ResetForTests();
        Merge({{"OST.TotalMoneySpent", c.cloud}, {"name", "cloud"}, {"level_index", 4}, {"coin_count", 99}});
        EXPECT_EQ(PlayerPrefs::GetString("name", ""), c.cloudWins ? "cloud" : "device") << c.local << " / " << c.cloud;
        EXPECT_EQ(PlayerPrefs::GetInt("coin_count", 0), 10) << "a key with a rule keeps its rule";
        EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 4);
    }
}

// A text under a number key threw midway and left the merge half applied.
TEST_F(UserDataSynchronizerTest, ACloudValueOfTheWrongKindIsLeftOutAndTheRestMerged) {
    LocalProgress();
    const std::string changes = Merge({{"level_index", "five"}, {"OST.SessionCount", 40}, {"coin_count", 7}});
    // Two entries are missing for different reasons: level_index because its value is a text,
    // coin_count because its rule keeps the device's 10 although 7 is a proper integer.
    EXPECT_EQ(changes, R"({"OST.SessionCount":40})");
    EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 3);
    EXPECT_EQ(console.Matching("The cloud value of level_index is no integer; it is left out.").size(), 1u);
}

TEST_F(UserDataSynchronizerTest, AFirstStartOnAnEmptyCloudReadsFirstThenUploadsAndOnlyThenMovesTheStamp) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    VerifiedPlayer();
    // Requests made before the start are in the list too, so the sequence below is taken from this
    // count on.
    const std::size_t before = DeviceRequests().size();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::NoData}));
    // The stamp map is fetched a second time just before it is written, because it is shared with
    // other apps and their members have to go back with it. Were the stamp written before the data
    // was confirmed, a cut-off upload would look finished to other devices.
    EXPECT_EQ(Asked(before), (std::vector<std::string>{"GET " + GamesPath("OST.LastDeviceTimestamps"),
                                                       "GET " + GamesPath(DataKey()), "PUT " + GamesPath(DataKey()),
                                                       "GET " + GamesPath("OST.LastDeviceTimestamps"),
                                                       "PUT " + GamesPath("OST.LastDeviceTimestamps")}))
        << "the data read before anything is uploaded, the stamp after the upload's confirmation";
    const json uploaded = *GamesCloud(DataKey());
    EXPECT_EQ(uploaded["level_index"], 3);
    EXPECT_EQ(uploaded["OST.SessionCount"], 12);
    EXPECT_EQ(uploaded["OSTPD.CloudSave/LocalDataVersion"], 2);
    const json stamps = *GamesCloud("OST.LastDeviceTimestamps");
    EXPECT_EQ(stamps[App()], PlayerPrefs::GetString("OST.LastDataChange", "")) << "this device's stamp is the cloud's";
    // DateTime's binary form marks a local time in the top bit, which makes the signed 64-bit
    // number negative. A UTC time would come out positive.
    EXPECT_LT(std::stoll(stamps[App()].get<std::string>()), 0) << "a local time";
    EXPECT_FALSE(PlayerPrefs::HasKey("OST.ChangedUserData")) << "the marker goes with the confirmation";
    EXPECT_EQ(Events("user_data_attempt"), (std::vector<json>{{{"result", 1}, {"type", "retrieve"}},
                                                              {{"result", 1}, {"type", "save"}}}));
    EXPECT_FALSE(Synchronizer::IsRequesting());
}

// A missing stamp does not prove an empty cloud, so the data is read all the same. Level 8 beats
// the device's 3, the outcome is Success instead of NoData, and the upload carries 8. Trusting the
// missing stamp would have put 3 over it.
TEST_F(UserDataSynchronizerTest, DataWithoutAStampIsMergedNotOverwritten) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    SetGamesData({{"level_index", 8}, {"OSTPD.CloudSave/LocalDataVersion", 2}});
    VerifiedPlayer();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::Success}));
    EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 8);
    EXPECT_EQ((*GamesCloud(DataKey()))["level_index"], 8) << "the merged values uploaded";
}

TEST_F(UserDataSynchronizerTest, AnotherDevicesStampFetchesMergesAndUploadsTheMergedValues) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    // The comparison is for equality: -1234 here against -5678 in the cloud means that another
    // device saved last, so the data is fetched.
    PlayerPrefs::SetString("OST.LastDataChange", "-1234");
    SetStamps({{App(), "-5678"}, {"other.app", "-1"}});
    SetGamesData({{"level_index", 5}, {"coin_count", 99}, {"OSTPD.CloudSave/LocalDataVersion", 2}});
    VerifiedPlayer();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::Success}));
    // The listener receives what the merge wrote to the device. The 99 coins lost and the equal
    // data version is not a change, so the level is the sole entry.
    EXPECT_EQ(changed, (std::vector<std::optional<std::string>>{R"({"level_index":5})"}));
    // The other device's stamp is kept under its own key, while the upload that follows gives this
    // device a new stamp, which replaces -5678 in the cloud.
    EXPECT_EQ(PlayerPrefs::GetString("OST.LastDeviceChange", ""), "-5678");
    const json data = *GamesCloud(DataKey());
    EXPECT_EQ(data["level_index"], 5);
    EXPECT_EQ(data["coin_count"], 10) << "Latest: the device's own";
    const json stamps = *GamesCloud("OST.LastDeviceTimestamps");
    EXPECT_EQ(stamps["other.app"], "-1") << "another app's member is kept";
    EXPECT_NE(stamps[App()], "-5678");
    EXPECT_EQ(stamps[App()], PlayerPrefs::GetString("OST.LastDataChange", ""));
}

TEST_F(UserDataSynchronizerTest, EqualStampsRebuildThePictureFromTheDeviceAndTheChangeLog) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    PlayerPrefs::SetString("OST.LastDataChange", "-5678");
    // No data object is stored in the games cloud here, so the level 3 found in the picture below
    // can only come from the device.
    SetStamps({{App(), "-5678"}});
    VerifiedPlayer();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::AlreadySynced}));
    EXPECT_EQ(Puts(GamesPath(DataKey())), 0u) << "nothing to send";
    ASSERT_TRUE(Synchronizer::Instance().LatestServerData());
    EXPECT_EQ(Synchronizer::Instance().LatestServerData()->Find("level_index")->IntValue(), 3);

    // An upload that was cut off left its marker: everything is sent again at the next start.
    NextRun();
    // The marker stands where the JSON of a change log would be. It names no cloud values to
    // rebuild from, so every tracked value counts as different and the start itself uploads,
    // without a sync call.
    PlayerPrefs::SetString("OST.ChangedUserData", "OST.InitializeEmpty");
    Start();
    EXPECT_EQ(heard.back(), Status::AlreadySynced);
    EXPECT_EQ(Puts(GamesPath(DataKey())), 1u);
    EXPECT_EQ((*GamesCloud(DataKey()))["coin_count"], 10);
    EXPECT_FALSE(PlayerPrefs::HasKey("OST.ChangedUserData"));
}

// Read as empty, an unreadable stamp map or data object made the device upload over the cloud's.
TEST_F(UserDataSynchronizerTest, WhatTheCloudCannotBeReadIsAFailedFetchAndNothingIsUploaded) {
    RemoteSettings(NoCooldowns);
    // A case without data is meant to fail at the stamp map already. The two with data carry a
    // readable stamp that the device does not know, so the start gets past the map and fails at
    // the data object.
    struct Case {
        const char* name;
        std::string stamps;
        std::optional<std::string> data;
    };
    const std::vector<Case> cases{
        {"stamps that are no JSON", "not json", std::nullopt},
        {"stamps that are no object", "[1]", std::nullopt},
        {"a stamp that is no text", "{\"" + App() + "\": 5}", std::nullopt},
        {"data that is no JSON", "{\"" + App() + "\": \"-1\"}", "{\"level_index\": "},
        {"data that is no object", "{\"" + App() + "\": \"-1\"}", "[]"},
    };
    LocalProgress();
    VerifiedPlayer();
    for (const Case& c : cases) {
        Put(GamesPath("OST.LastDeviceTimestamps"), c.stamps);
        if (c.data) Put(GamesPath(DataKey()), *c.data);
        // Counted after the test's own writes and before the start, so that a rise can come from
        // nothing but the device.
        const std::size_t puts = Puts(GamesPath(DataKey()));
        Start();
        EXPECT_EQ(heard, (std::vector<Status>{Status::Fail})) << c.name;
        EXPECT_EQ(Puts(GamesPath(DataKey())), puts) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 3) << c.name;
        EXPECT_FALSE(Synchronizer::Instance().LatestServerData()) << c.name << ": no picture, so no upload in the run";
        // Even a forced sync has to stay silent: without a picture of the cloud there is nothing
        // to compare with, and sending everything could overwrite data that was merely unreadable.
        Synchronizer::SyncUserData(true);
        Settle();
        EXPECT_EQ(Puts(GamesPath(DataKey())), puts) << c.name;
        NextRun();
    }
}

TEST_F(UserDataSynchronizerTest, AnUnreachableGamesCloudFailsAndKeepsTheLocalValues) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    SetStamps({{App(), "-5678"}});
    SetGamesData({{"level_index", 9}});
    VerifiedPlayer();
    // The fault covers the data object alone. The stamp map is still read, so the fetch fails at
    // its second step and reports one retrieve event and no save.
    peer.Http().PlayFault(GamesPath(DataKey()), {FaultKind::Error, 0, "GET"}, 1);
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::Fail}));
    EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 3);
    EXPECT_EQ(Events("user_data_attempt"), (std::vector<json>{{{"result", -20}, {"type", "retrieve"}}}));
    EXPECT_EQ(Puts(GamesPath(DataKey())), 0u);
    EXPECT_EQ(console.Matching("OSTREL/CLOUD: Failed to fetch cloud data").size(), 1u);

    NextRun();
    // With the server gone the fetch fails one step earlier, at the stamp map, which logs a
    // different message.
    peer.Http().Stop();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::Fail}));
    EXPECT_EQ(console.Matching("Failed to retrieve last device timestamp. Result: NetworkError").size(), 1u);
}

// The client's data version is 2 and the cloud's is 3. The version is checked before the merge, so
// level 9 never reaches the device, and the number found is stored in persistent data, which is
// how the next run knows of it.
TEST_F(UserDataSynchronizerTest, ANewerDataVersionIsNeverAppliedAndBlocksUploadsInLaterRunsToo) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    SetStamps({{App(), "-5678"}});
    SetGamesData({{"level_index", 9}, {"OSTPD.CloudSave/LocalDataVersion", 3}});
    int versions = 0;
    // Added before the start, this listener is called by the detection itself. The one added
    // further down comes after it and is called from within the add.
    Synchronizer::AddPersistentNewDataVersionDetectedListener({"Version", [&] { ++versions; }});
    VerifiedPlayer();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::NewDataSchema}));
    EXPECT_EQ(versions, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 3);
    EXPECT_EQ(PersistentData::Get("DetectedDataVersion", 0, "OSTPD.CloudSave"), 3);
    int late = 0;
    Synchronizer::AddNewDataVersionDetectedListener({"Late", [&] { ++late; }});
    EXPECT_EQ(late, 1) << "a listener added while the version is known is called at once";
    Synchronizer::SyncUserData(true);
    EXPECT_EQ(console.Matching("New data version detected on cloud, skipping sync").size(), 1u);

    NextRun();
    // The block must come from the stored version alone: if the next start had to ask the cloud
    // first, the request count would move.
    const std::size_t before = DeviceRequests().size();
    Start();
    EXPECT_EQ(heard, (std::vector<Status>{Status::NewDataSchema})) << "the next start stops before any request";
    EXPECT_EQ(DeviceRequests().size(), before);
    EXPECT_EQ(console.Matching("Pending data version update (client: 2, cloud: 3)").size(), 1u);
    EXPECT_EQ(Puts(GamesPath(DataKey())), 0u);
}

// The refusals follow the order of the checks: NotActivated until settings are read, NotVerified
// until the player is verified, AlreadyFetching while a fetch is open. Each refusal is answered
// inside the call, an accepted fetch after Settle.
TEST_F(UserDataSynchronizerTest, APublicFetchIsRefusedOrAnsweredOnce) {
    std::vector<Status> answers;
    auto fetch = [&] { Synchronizer::FetchUserData({"Fetched", [&](Status s) { answers.push_back(s); }}); };
    fetch();
    EXPECT_EQ(answers, (std::vector<Status>{Status::NotActivated})) << "no settings read yet";
    RemoteSettings(NoCooldowns);
    Synchronizer::Instance().SetRemoteConfig();
    fetch();
    EXPECT_EQ(answers.back(), Status::NotVerified);
    VerifiedPlayer();
    Start();
    answers.clear();
    fetch();
    // The second call is refused while the first is still open, so its answer comes first in the
    // list. The first call's answer, Empty, follows once its request is done.
    fetch();
    EXPECT_EQ(answers, (std::vector<Status>{Status::AlreadyFetching}));
    Settle();
    EXPECT_EQ(answers, (std::vector<Status>{Status::AlreadyFetching, Status::Empty})) << "AlreadySynced carries an empty map";
    Synchronizer::LockUserData();
    fetch();
    Settle();
    // This sync runs after the third fetch has answered. A callback still registered from that
    // fetch would be called again here and make the count 4.
    Synchronizer::SyncUserData(true);
    Settle();
    EXPECT_EQ(answers.size(), 3u) << "each accepted fetch answers once, never a later notification";

    // One pause listener however often the synchronizer is set up: a pause syncs once.
    PlayerPrefs::SetInt("coin_count", 55);
    const std::size_t puts = Puts(GamesPath(DataKey()));
    // The coins were changed to 55 so that the pause has something to send. A second listener left
    // over from the repeated set-up could add another upload.
    Engine().SetPause(true);
    Settle();
    EXPECT_EQ(Puts(GamesPath(DataKey())), puts + 1);
}

// Deleting writes an empty object over the data instead of removing the item, so it is an upload
// that can fail. The answer therefore comes after Settle, and a failed write reports false with
// its own event code.
TEST_F(UserDataSynchronizerTest, DeletingEmptiesTheCloudDataAndForgetsTheStamps) {
    RemoteSettings(NoCooldowns);
    LocalProgress();
    VerifiedPlayer();
    Start();
    std::vector<bool> deleted;
    Synchronizer::DeleteUserData({"Deleted", [&](bool ok) { deleted.push_back(ok); }});
    Settle();
    EXPECT_EQ(deleted, (std::vector<bool>{true}));
    EXPECT_EQ(Get(GamesPath(DataKey())), "{}");
    // Both stamps and the change log describe a cloud copy that is now gone. If they stayed, a
    // later start could compare against it.
    for (const char* key : {"OST.ChangedUserData", "OST.LastDataChange", "OST.LastDeviceChange"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("level_index", 0), 3) << "local values are not touched";
    EXPECT_EQ(Events("user_data_attempt").back(), (json{{"result", 1}, {"type", "delete"}}));

    peer.Http().PlayFault(GamesPath(DataKey()), {FaultKind::Error, 0, "PUT"}, 1);
    Synchronizer::DeleteUserData({"Deleted", [&](bool ok) { deleted.push_back(ok); }});
    Settle();
    EXPECT_EQ(deleted.back(), false);
    EXPECT_EQ(Events("user_data_attempt").back(), (json{{"result", -100}, {"type", "delete"}}));
}

TEST_F(UserDataSynchronizerTest, TheGamesManagersSlotsDropASecondCallOfTheirKind) {
    RemoteSettings(NoCooldowns);
    BaseUserDataSynchronizer& synchronizer = Synchronizer::Instance();
    std::vector<std::string> calls;
    // The returned callback outlives this call, so it holds its label by copy. The list is held by
    // reference and has to live until the last Settle.
    auto note = [&](std::string what) { return [&calls, what](const std::string& text) { calls.push_back(what + " " + text); }; };
    SetStamps({{App(), "-1"}});
    synchronizer.GetLastCloudUpdateTimestamp(note("first"), [&] { calls.push_back("first failed"); });
    // While the first read is open the second is dropped without a word: neither of its callbacks
    // runs and no second request goes out. A caller cannot count on an answer.
    synchronizer.GetLastCloudUpdateTimestamp(note("second"), [&] { calls.push_back("second failed"); });
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"first {\"" + App() + "\":\"-1\"}"}));
    EXPECT_EQ(Count("GET", GamesPath("OST.LastDeviceTimestamps")), 1u);

    Platform::PlayGamesManager::SetState(Platform::PlayGamesManager::AccountState::SignedOut);
    synchronizer.GetLastCloudUpdateTimestamp(note("third"), [&] { calls.push_back("third failed"); });
    // The three callbacks separate data found, no data and a failed read. Signed out has to end in
    // the third, since the second would let the caller treat the cloud as empty.
    synchronizer.GetCloudData(note("data"), [&] { calls.push_back("empty"); }, [&] { calls.push_back("data failed"); });
    Settle();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()),
              (std::vector<std::string>{"third failed", "data failed"}));
    EXPECT_EQ(console.Matching("Failed to retrieve last device timestamp. Result: UserNotSignedIn").size(), 1u);
    // Two calls failed but one retrieve event is expected, so a failed stamp read and a failed
    // data read do not each send their own.
    EXPECT_EQ(Events("user_data_attempt"), (std::vector<json>{{{"result", -10}, {"type", "retrieve"}}}));
}

TEST_F(UserDataSynchronizerTest, AnUnforcedUploadWaitsForItsCooldown) {
    // No cooldown is named here, so the SDK's defaults are what the cases measure.
    RemoteSettings(R"({"dbActive": true})");
    BaseUserDataSynchronizer& synchronizer = Synchronizer::Instance();
    synchronizer.SetRemoteConfig();
    PlayerPrefs::SetInt("OST.ActiveDayCount", 2);
    // Builds a stamp the way the SDK stores it, as the binary form of a local time. Ten minutes
    // are 600 seconds' worth of ticks taken off now, and a negative count gives a time in the
    // future.
    auto stampAgo = [](std::int64_t minutes) {
        const Platform::DateTime then(Platform::DateTime::Now().Ticks() - minutes * 60 * Platform::DateTime::TicksPerSecond,
                                      Platform::DateTimeKind::Local);
        return std::to_string(then.ToBinary());
    };
    // No value in otherDeviceDays means that no other device has ever saved, and the loop then
    // deletes the key so that the previous case's stamp does not linger.
    struct Case {
        const char* name;
        std::int64_t minutes;
        std::optional<std::int64_t> otherDeviceDays;
        bool primary;
        bool sends;
    };
    // The cases sit on both sides of each limit. Any change may go after 300 minutes, with 300
    // itself included. A primary change may go after 10 minutes if another device saved less than
    // 7 days ago: 10 minutes with 6 days sends, while 9 minutes or 7 days does not. A secondary
    // change gets no such shortcut.
    const Case cases[] = {
        {"299 minutes", 299, std::nullopt, false, false},
        {"300 minutes", 300, std::nullopt, false, true},
        {"a primary change, another device 6 days ago", 10, 6, true, true},
        {"a primary change, another device 7 days ago", 10, 7, true, false},
        {"a primary change within the short cooldown", 9, 6, true, false},
        {"a secondary change, another device 6 days ago", 10, 6, false, false},
        {"a stamp in the future", -60, 0, true, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("OST.LastDataChange", stampAgo(c.minutes));
        if (c.otherDeviceDays)
            PlayerPrefs::SetString("OST.LastDeviceChange", stampAgo(*c.otherDeviceDays * 24 * 60));
        else
            PlayerPrefs::DeleteKey("OST.LastDeviceChange");
        EXPECT_EQ(synchronizer.ShouldSendData(c.primary), c.sends) << c.name;
    }
    EXPECT_EQ(console.Matching("Last data change is older than secondary cooldown: 300 / 300").size(), 1u);
    // The day count is checked ahead of the cooldowns, and even a primary change does not get past
    // it. The count of 2 set above is the lowest that lets the cases through.
    PlayerPrefs::SetInt("OST.ActiveDayCount", 1);
    EXPECT_FALSE(synchronizer.ShouldSendData(true));
    EXPECT_EQ(console.Matching("User data sync skipped, active day count is less than 2").size(), 1u);
}

TEST_F(UserDataSynchronizerTest, TheLastSaveDateIsThisDevicesStamp) {
    // This has to be asked before anything creates the synchronizer. LastSaveDate then gives zero
    // ticks, whereas GetLastSaveDate falls back to the Unix epoch when the stamp is missing or is
    // not a number.
    EXPECT_EQ(Synchronizer::LastSaveDate().Ticks(), 0) << "no synchronizer yet";
    EXPECT_EQ(Synchronizer::GetLastSaveDate().Ticks(), Platform::DateTime::UnixEpochTicks);
    const Platform::DateTime now = Platform::DateTime::Now();
    PlayerPrefs::SetString("OST.LastDataChange", std::to_string(now.ToBinary()));
    // The stamp keeps the time to the tick, so the comparison can be exact.
    EXPECT_EQ(Synchronizer::GetLastSaveDate().Ticks(), now.Ticks());
    PlayerPrefs::SetString("OST.LastDataChange", "garbage");
    EXPECT_EQ(Synchronizer::GetLastSaveDate().Ticks(), Platform::DateTime::UnixEpochTicks);
}

}  // namespace
}  // namespace SdkTests
