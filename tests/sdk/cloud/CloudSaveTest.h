#pragma once
// Cloud save on the simulated Android device against the loopback peers (tools/peer_server): the
// games cloud behind the device's games manager and the REST store. The test's own settings asset
// tracks the game's level and coins, a text without a rule and one SDK-store entry; the player's id
// is verified on the device; the remote settings are the test's (RemoteSettings).

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SettingsAssetFiles.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/tools/OstrelJson.h"
#include "support/PeerServer.h"

namespace SdkTests {

inline constexpr const char* TestCloudPrefsConfig = R"({
  "IsActive": true,
  "SelectByIAPAmount": true,
  "LocalDataVersion": 2,
  "TrackedPrefKeys": {
    "level_index": {"dataType": 1, "updatePriority": 1},
    "coin_count": {"dataType": 1, "updatePriority": 0},
    "name": {"dataType": 0, "updatePriority": 0},
    "OST.SessionCount": {"dataType": 2, "updatePriority": 0}
  },
  "TrackedPersistentDataKeys": {"OSTPD.Game": {"stars": {"dataType": 1, "updatePriority": 0}}},
  "SelectionRules": [{"key": "untracked", "comparisonType": 0}],
  "CombinationRules": [
    {"key": "level_index", "comparisonType": 0},
    {"key": "coin_count", "comparisonType": 2},
    {"key": "OSTPD.Game/stars", "comparisonType": 0},
    {"key": "OSTPD.Game/untracked", "comparisonType": 0},
    {"key": "OST.SessionCount", "comparisonType": 1}
  ]
})";

class CloudSaveTest : public SettingsAssetTest {
protected:
    using Synchronizer = Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer;
    using Status = Velmo::Ostrel::Tools::CloudFetchStatus;
    using json = nlohmann::json;

    static constexpr const char* PlayerId = "0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0f";
    // Cooldowns that never hold an upload back, on the games cloud.
    static constexpr const char* NoCooldowns = R"({"dbActive": true, "daysBeforeInitialSync": 0, "secondaryCooldown": 0})";
    static constexpr const char* NoCooldownsServerSave =
        R"({"dbActive": true, "serverSave": true, "daysBeforeInitialSync": 0, "secondaryCooldown": 0})";

    void SetUp() override {
        SettingsAssetTest::SetUp();
        for (const char* name : {"OstrelData.json", "ResourceData.json", "DeveloperData.json"}) CopyShippedResource(name);
        WriteResource("CloudPrefsConfig.json", TestCloudPrefsConfig);
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Verbose);
        Velmo::Ostrel::GameData::Analytics::Init();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Velmo::Ostrel::Core::ConnectionListener::Init();
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        Listen();
    }
    // The outcomes heard from now on.
    void Listen() {
        Synchronizer::AddPersistentChangeListener(
            {"Heard", [this](const Synchronizer::ChangeMap* changes, Status status) {
                 heard.push_back(status);
                 changed.push_back(changes ? std::optional<std::string>(
                                                 Velmo::Ostrel::Tools::OstrelJson::Serialize(*changes))
                                           : std::nullopt);
             }});
    }
    // The app started again on the same device and cloud: a new synchronizer, nothing heard yet.
    void NextRun() {
        Settle();
        Synchronizer::ResetForTests();
        heard.clear();
        changed.clear();
        Listen();
    }

    static void RemoteSettings(const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict["OST_user_data_config"] = value;
    }
    // The player's id, verified on the device: no cloud traffic for it.
    void VerifiedPlayer() {
        Platform::PlayerPrefs::SetString("OST.VelmoID", PlayerId);
        Platform::PlayerPrefs::SetInt("OST.VelmoIDVerified", 1);
        Velmo::Ostrel::Core::UserIdentification::Init();
        Settle();
    }
    // The start-up step, with the requests it starts answered.
    void Start() {
        Synchronizer::Init();
        Settle();
    }
    void Settle() { ASSERT_TRUE(SettleRequests()); }
    // Frames of a second that outrun the wall clock: a request that gets no answer reaches its
    // time-out at once.
    void OutwaitSilence() { ASSERT_TRUE(SettleRequests(1.0, 15.0, false)); }

    static std::string App() { return Platform::Application::Identifier(); }
    static std::string DataKey() { return App() + ".cloudData"; }
    static std::string GamesPath(const std::string& key) { return "/games-cloud/player-1/" + key; }
    static std::string ItemsPath() { return "/" + App() + "/items/" + PlayerId; }

    // The peers' stores, over loopback.
    std::optional<std::string> Get(const std::string& path) {
        httplib::Client client("127.0.0.1", peer.Port());
        auto answer = client.Get(path);
        if (!answer || answer->status != 200) return std::nullopt;
        return answer->body;
    }
    void Put(const std::string& path, const std::string& body) {
        httplib::Client client("127.0.0.1", peer.Port());
        auto answer = client.Put(path, body, "application/json");
        ASSERT_TRUE(answer && answer->status == 200) << path;
    }
    std::optional<json> GamesCloud(const std::string& key) {
        std::optional<std::string> text = Get(GamesPath(key));
        if (!text) return std::nullopt;
        return json::parse(*text);
    }
    void SetStamps(const json& stamps) { Put(GamesPath("OST.LastDeviceTimestamps"), stamps.dump()); }
    void SetGamesData(const json& data) { Put(GamesPath(DataKey()), data.dump()); }
    // The requests the device sent the peers (the test's own go through its HTTP client).
    std::vector<Testing::LoopbackHttpServer::Request> DeviceRequests() const {
        std::vector<Testing::LoopbackHttpServer::Request> sent;
        for (auto& request : peer.Http().Requests())
            if (!request.Header("User-Agent").value_or("").starts_with("cpp-httplib")) sent.push_back(std::move(request));
        return sent;
    }
    // "METHOD path" of every request the device sent after the first `from`.
    std::vector<std::string> Asked(std::size_t from = 0) const {
        std::vector<std::string> asked;
        const auto requests = DeviceRequests();
        for (std::size_t i = from; i < requests.size(); ++i) asked.push_back(requests[i].method + " " + requests[i].path);
        return asked;
    }
    std::size_t Count(const std::string& method, const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : DeviceRequests()) count += request.method == method && request.path == path;
        return count;
    }
    std::size_t Puts(const std::string& path) const { return Count("PUT", path); }
    std::vector<json> Events(std::string_view name) const {
        std::vector<json> found;
        for (const json& call : VendorCalls("analytics"))
            if (call.value("call", "") == "event" && call.value("name", "") == name) found.push_back(call["parameters"]);
        return found;
    }

    Spyglade::Tools::PeerServer peer;
    std::vector<Status> heard;
    // The change maps heard, as compact JSON (none for an absent map).
    std::vector<std::optional<std::string>> changed;
};

}  // namespace SdkTests
