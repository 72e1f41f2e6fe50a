#pragma once
// Cloud save of the player's tracked stored values: the keys of the SDK's built-in list and of the
// settings asset "CloudPrefsConfig", kept in a cloud copy (one JSON object of entry keys, in the
// platform's games cloud or the SDK's REST store) beside a map of per-app change stamps (always in
// the games cloud). The platform's class (UserDataSynchronizerAndroid, or the inert placeholder)
// gives the six storage operations; this class does the rest: at start-up, once the player's id is
// verified, it compares this device's stamp with the cloud's, fetches and merges the cloud copy by
// the keys' rules, and uploads what changed by priority and cooldown.
//
// Entry key: a preference key ("OST.SessionCount"), or an SDK-store domain, "/" and a key
// ("OSTPD.CloudSave/LocalDataVersion"), split at the last "/".
//
// What the cloud holds is never lost to a fault of the cloud:
// - A stamp map or a data object that cannot be read is a failed read (Fail): nothing is merged or
//   uploaded in that run. An empty stamp text, or a map without this app, is no stamp; the data is
//   then read first, merged when there is some, and only without any is the device's uploaded.
// - A cloud value that does not convert to its key's type is skipped (logged); the rest is merged.
// - The change log (REST store: the keys being sent with the values the cloud held; games cloud:
//   a marker) is written before an upload and deleted after its confirmation, and the stamp moves
//   on only after that confirmation, so a failed or killed upload is sent again by a later run.
// - The REST store's upload gives up after 10 s (a failure); its read after 5 s.
//
// Safe forms: the REST store's address must be https:// with a host or http:// to a loopback host,
// else the games cloud keeps the data (an error line); the deployment's key for the peer "cloud"
// (platform/net/PeerEndpoints.h), when there is one, goes as "Authorization: Bearer" to the
// deployment's own address only, and is never logged.
//
// Log lines under "CLOUD". Main thread; the REST requests run as routines of the SDK's routine
// manager, the games cloud answers through the main-thread queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/task/Routine.h"
#include "sdk/cloud/CloudFetchStatus.h"
#include "sdk/cloud/CloudPrefsConfig.h"
#include "sdk/cloud/ComparisonType.h"
#include "sdk/cloud/KeyComparisonInfo.h"
#include "sdk/cloud/KeyConfigDict.h"
#include "sdk/cloud/OrderedMap.h"
#include "sdk/cloud/TypeOperator.h"
#include "sdk/cloud/UserDataConfig.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/tools/JsonDictionary.h"

namespace Velmo::Ostrel::Tools::Cloud {

class BaseUserDataSynchronizer : public Core::Internal::ReflectedObject {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using Callback = std::function<void()>;
    using RuleMap = OrderedMap<ComparisonType>;

    static constexpr const char* DEVICE_TIMESTAMPS_KEY = "OST.LastDeviceTimestamps";
    static constexpr const char* LAST_DATA_CHANGE_KEY = "OST.LastDataChange";
    static constexpr const char* LAST_CLOUD_DEVICE_CHANGE_KEY = "OST.LastDeviceChange";
    static constexpr const char* LOCAL_DATA_SYNCED_VALUES_KEY = "OST.ChangedUserData";
    static constexpr const char* INITIALIZE_EMPTY_KEY = "OST.InitializeEmpty";
    static constexpr const char* CLOUD_SAVE_PD_DOMAIN = "OSTPD.CloudSave";
    static constexpr const char* LOCAL_DATA_VERSION_PD_KEY = "LocalDataVersion";
    static constexpr const char* DETECTED_DATA_VERSION_PD_KEY = "DetectedDataVersion";
    // "OSTPD.CloudSave/LocalDataVersion": the data version's entry in uploaded data.
    static const std::string& DataVersionEntryKey();

    static constexpr int REST_READ_TIMEOUT = 5;
    static constexpr int REST_WRITE_TIMEOUT = 10;

    ~BaseUserDataSynchronizer() override;

    // The platform's storage; each calls at most one of its callbacks, on the main thread.
    // The change-stamp map's text.
    virtual void GetLastCloudUpdateTimestamp(TextCallback onSuccess, Callback onFail) = 0;
    virtual void SetLastCloudUpdateTimestamp(const std::string& lastCloudUpdateTimestamp, Callback onSuccess,
                                             Callback onFail) = 0;
    // The data object's text; onEmpty when the cloud holds none.
    virtual void GetCloudData(TextCallback onSuccess, Callback onEmpty, Callback onFail) = 0;
    virtual void SetCloudData(const std::string& data, Callback onSuccess, Callback onFail) = 0;
    virtual void GetSpecificCloudData(const std::string& key, TextCallback onSuccess, Callback onEmpty,
                                      Callback onFail) = 0;
    virtual void SetSpecificCloudData(const std::string& key, const std::string& data, Callback onSuccess,
                                      Callback onFail) = 0;

    // The start-up: reads the settings (again at every remote fetch) and, when cloud save is
    // active, sets up as soon as the player's id is verified (at once on the Arcade store).
    void CheckRequirementsAndInit();
    void SetRemoteConfig();
    // The asset's switch, the remote settings read and their dbActive.
    bool IsActive();
    // The REST store holds the data: serverSave, not the Arcade store, and an address it may use.
    bool ServerSaveActive();

    // The public fetch: NotActivated, AlreadyFetching or NotVerified at once, else the stamps
    // compared anew and the callback told the next outcome (Fail, Success or Empty), once.
    void FetchUserData(Internal::Listener<CloudFetchStatus> callback);
    // Empties the cloud data (not on the REST store, which has no delete: false).
    void DeleteUserData(Internal::Listener<bool> callback);
    // Uploads what differs from the cloud picture when the cooldowns allow (forceSync: at once).
    void SyncUserData(bool forceSync);
    void LockUserData();

    bool IsRequesting() const { return _isRequesting; }
    void SetIsRequesting(bool value) { _isRequesting = value; }
    std::optional<bool> NewDataVersionDetected() const { return _newDataVersionDetected; }
    // What the device believes the cloud holds; none before the first stamp comparison ends.
    const std::optional<JsonDictionary>& LatestServerData() const { return _latestServerData; }

    std::string GetLocalDataTimestamp() const;
    void SetLocalDataTimestamp(const std::string& dataTimestamp) const;
    std::string GetCloudDeviceChangeTimestamp() const;
    void SetCloudDeviceChangeTimestamp(const std::string& cloudDataTimestamp) const;
    // The date this device's stamp holds (1970-01-01T00:00:00Z without one).
    Platform::DateTime GetLastSaveDate() const;

    // The merge rules and tracked keys (the built-in ones, then the asset's).
    void PrepareDataEntryRules(const CloudPrefsConfig& config);
    bool IsConfigTracked(const KeyComparisonInfo& rule) const;
    static bool TryGetDomainAndKey(std::string_view entryKey, std::string& key, std::string& domain);
    static KeyConfigDict GetOstrelPrefConfigs();
    static RuleMap GetOstrelCombinationRules();
    static RuleMap GetOstrelSelectionRules(bool selectByIAPAmount);
    const KeyConfigDict& TrackedKeyConfigs() const { return _trackedKeyConfigsDict; }
    const DomainConfigDict& TrackedDomainConfigs() const { return _trackedDomainConfigsDict; }
    const RuleMap& CombinationRules() const { return _combinationDict; }
    const RuleMap& SelectionRules() const { return _selectionDict; }

    // The rule's verdict on the cloud value: 1 the cloud wins, 0 equal, -1 the device wins.
    std::int32_t Comparison(std::string_view entryKey, ComparisonType comparisonType, const JsonObject& fetchedValue);
    // Sets this build's data version in data; true when the cloud picture lacks it or holds another.
    bool InjectDataVersion(JsonDictionary& data);
    // Merges the cloud copy into the local values; changedData gets what was written.
    void SetUserPrefs(const JsonDictionary& cloudData, JsonDictionary& changedData);
    // The cooldown decision of an unforced upload.
    bool ShouldSendData(bool anyPrimaryKeyChanged);

protected:
    BaseUserDataSynchronizer();

    std::string cloudDataKey;

private:
    struct Entry;

    // The asset, or nullptr (once logged) when it is missing.
    const CloudPrefsConfig* Config();
    std::int32_t LocalDataVersion();
    void InitOperations(const CloudPrefsConfig& config);
    void OnUserIdSet(std::string id, bool isVerified);
    // False when a newer data version is pending: nothing started.
    bool Setup();
    void GetLastCloudUpdateTimestampOnFail();
    void CompareCloudAndLocalTimestamp(const std::string& dataTimestamps);
    // The data read after a comparison; with no cloud stamp (requested none) an empty cloud is NoData.
    void FetchCloudData(std::optional<std::string> requestedDataTimestamp);
    Platform::Routine GetServerData(std::optional<std::string> requestedDataTimestamp);
    void FetchUserDataSuccessCallback(const std::string& jsonResponse,
                                      const std::optional<std::string>& requestedDataTimestamp);
    void FetchUserDataEmptyCallback(const std::optional<std::string>& requestedDataTimestamp);
    void FetchUserDataFailCallback();
    void SetLocalDataAsLatestServerData();
    std::int32_t GetCloudDataVersion(const JsonDictionary& cloudData);
    bool CheckPendingDataVersionUpdate();
    void Notify(const JsonDictionary* changes, CloudFetchStatus status);
    void NotifyVersion();

    // The accessor and the split of a tracked entry key (views of it); none for an untracked one.
    std::optional<Entry> Find(std::string_view entryKey) const;
    // Every tracked value the device holds, with that value: preferences first, then the SDK
    // store's domains.
    void WalkLocalValues(const std::function<void(const Entry&, JsonObject local)>& visit) const;
    // Whether the stored value (read as local) differs from the picture's; a picture value that
    // does not convert counts as different, so the device's value is sent over it.
    static bool Differs(const Entry& entry, const JsonObject& local, const JsonObject& pictureValue);
    void SyncServerData(bool forceSync);
    void SyncCloudData(bool forceSync);
    void WriteChangeLog(const std::string& log) const;
    void SendLatestData(JsonDictionary changedData);
    Platform::Routine SendToServer(JsonDictionary changedData);
    void SendDataSuccessCallback(const JsonDictionary& data);
    void SetCloudDataFailCallback();
    void UpdateCloudTimestamp(const std::string& dataTimestamps);
    void OnPauseStateChanged(bool paused);

    // The REST store's item address; the empty text when the store's address is refused.
    std::string ItemsUrl();
    bool ApiUrlAcceptable(const std::string& apiUrl);

    KeyConfigDict _trackedKeyConfigsDict;
    DomainConfigDict _trackedDomainConfigsDict;
    RuleMap _combinationDict;
    RuleMap _selectionDict;
    std::optional<JsonDictionary> _latestServerData;
    std::optional<UserDataConfig> _userDataConfig;
    std::optional<bool> _newDataVersionDetected;
    bool _isRequesting = false;
    bool _lockUserData = false;
    std::unique_ptr<TypeOperator> _prefsTypeOperators[3];
    std::unique_ptr<TypeOperator> _persistentDataTypeOperators[3];

    bool _configMissing = false;
    bool _pauseListenerAdded = false;
    // The public fetch's change listener, answered once and then removed.
    Internal::Listener<const JsonDictionary*, CloudFetchStatus> _fetchListener;
    // The refused REST address last logged, so each is logged once.
    std::string _refusedApiUrl;
    Internal::Listener<std::string, bool> _userIdListener;
    // False once this object is gone: the listeners other services keep check it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Velmo::Ostrel::Tools::Cloud
