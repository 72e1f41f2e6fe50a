/*
 * Keeps the app's tracked preferences and persistent-data values in step with a cloud copy, held
 * in a REST store or in the games cloud. Start-up compares the cloud's change stamp with the
 * stored one, fetches the copy when they differ, merges it by rules and uploads what still
 * differs; later uploads come from app pauses. The halves meet in _latestServerData, the picture
 * of what the cloud holds: uploads are worked out against it, and none is made before it is set. A
 * true _newDataVersionDetected stops uploads, _lockUserData makes late fetch answers count for
 * nothing, and _isRequesting turns away a second public fetch.
 */
#include "sdk/cloud/BaseUserDataSynchronizer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/app/Application.h"
#include "platform/lang/TimeSpan.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/cloud/DataTimestamp.h"
#include "sdk/cloud/PersistentDataFloatOperator.h"
#include "sdk/cloud/PersistentDataIntOperator.h"
#include "sdk/cloud/PersistentDataStringOperator.h"
#include "sdk/cloud/PrefsFloatOperator.h"
#include "sdk/cloud/PrefsIntOperator.h"
#include "sdk/cloud/PrefsStringOperator.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/MaskedText.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/AdType.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Tools::Cloud {

namespace {

using Core::Log;
using Core::Internal::Tag;
using Internal::ListenerControlExtensions;
using Platform::PlayerPrefs;

constexpr const char* USER_DATA_CONFIG_KEY = "OST_user_data_config";

// Notify takes a pointer, and null there means a failed fetch. This gives the outcomes that
// changed nothing a lasting empty map to point at.
const JsonDictionary& EmptyMap() {
    static const JsonDictionary empty;
    return empty;
}

// The object the text holds; none for text that is no JSON object (the empty text included).
std::optional<JsonDictionary> ParseObject(std::string_view text) {
    try {
        const JsonObject tree = OstrelJson::Deserialize(text);
        if (tree.Kind() == JsonKind::Object) return tree.DictValue();
    } catch (const std::exception&) {
        // Unreadable: no object.
    }
    return std::nullopt;
}

// The change-stamp map: the empty text is an empty map; anything else must be a map of texts.
std::optional<JsonDictionary> ParseStampMap(std::string_view text) {
    if (text.empty()) return JsonDictionary();
    std::optional<JsonDictionary> map = ParseObject(text);
    if (!map) return std::nullopt;
    // One stamp of another kind voids the whole map. CompareCloudAndLocalTimestamp relies on this
    // when it takes the stamp out as a string without checking.
    for (const auto& [app, stamp] : *map)
        if (stamp.Kind() != JsonKind::Text) return std::nullopt;
    return map;
}

// Makes two spellings of one address equal, for the comparisons with the refused and the
// deployment address, and lets ItemsUrl add its own slash without doubling it.
std::string WithoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string AppId() { return Platform::Application::Identifier(); }

const char* DataTypeName(DataType type) {
    switch (type) {
        case DataType::String: return "text";
        case DataType::Int: return "integer";
        case DataType::Float: return "float";
    }
    return "value";
}

std::string AdKey(const char* prefix, Monetization::AdType type) { return prefix + Monetization::AdTypeName(type); }

// The domain and the key of "domain/key", split at the last "/"; none without one.
std::optional<std::pair<std::string_view, std::string_view>> SplitEntryKey(std::string_view entryKey) {
    // "shop/items/gold" gives the domain "shop/items" and the key "gold". A domain may therefore
    // hold slashes, but a key inside a domain must not: the joined entry key would be split in the
    // wrong place and not be found again.
    const std::size_t slash = entryKey.rfind('/');
    if (slash == std::string_view::npos) return std::nullopt;
    return std::pair(entryKey.substr(0, slash), entryKey.substr(slash + 1));
}

}  // namespace

// Views of the entry key looked up and of the key tables: used while both are there.
struct BaseUserDataSynchronizer::Entry {
    std::string_view entryKey;
    std::string_view key;
    // Empty for a preference.
    std::string_view domain;
    bool inStore = false;
    KeyConfig config;
    // Borrowed from the synchronizer's operator arrays, which own it.
    const TypeOperator* op = nullptr;

    bool IsPresent() const {
        return inStore ? Core::PersistentData::Has(key, domain) : PlayerPrefs::HasKey(key);
    }
};

// The data version travels inside the cloud copy as one more "domain/key" entry, next to the
// player's values.
const std::string& BaseUserDataSynchronizer::DataVersionEntryKey() {
    static const std::string key = std::string(CLOUD_SAVE_PD_DOMAIN) + "/" + LOCAL_DATA_VERSION_PD_KEY;
    return key;
}

BaseUserDataSynchronizer::BaseUserDataSynchronizer()
    : cloudDataKey(AppId() + ".cloudData"),
      _trackedKeyConfigsDict(GetOstrelPrefConfigs()),
      _combinationDict(GetOstrelCombinationRules()) {
    const CloudPrefsConfig* config = Config();
    // The SDK's own tables are in place from here on; the game's keys and rules join them later in
    // PrepareDataEntryRules. Without the settings asset there is no selection rule, and a merge
    // then favours the local side.
    _selectionDict = GetOstrelSelectionRules(config && config->SelectByIAPAmount);
    // The arrays are indexed by the number of the DataType, and Find and WalkLocalValues accept 0
    // to 2. A new data type needs an operator here and a wider range in both of them.
    _prefsTypeOperators[static_cast<int>(DataType::String)] = std::make_unique<PrefsStringOperator>();
    _prefsTypeOperators[static_cast<int>(DataType::Int)] = std::make_unique<PrefsIntOperator>();
    _prefsTypeOperators[static_cast<int>(DataType::Float)] = std::make_unique<PrefsFloatOperator>();
    _persistentDataTypeOperators[static_cast<int>(DataType::String)] = std::make_unique<PersistentDataStringOperator>();
    _persistentDataTypeOperators[static_cast<int>(DataType::Int)] = std::make_unique<PersistentDataIntOperator>();
    _persistentDataTypeOperators[static_cast<int>(DataType::Float)] = std::make_unique<PersistentDataFloatOperator>();
}

// The services that hold this object's listeners outlive it (tests make one per run, and the
// process's exit destroys it after them): the listeners check that it is still there.
BaseUserDataSynchronizer::~BaseUserDataSynchronizer() { *_alive = false; }

// ---- configuration

const CloudPrefsConfig* BaseUserDataSynchronizer::Config() {
    // A failed load is remembered, so the asset is not looked for again and the error is logged
    // once, although nearly every operation passes through here.
    if (_configMissing) return nullptr;
    const CloudPrefsConfig* config = CloudPrefsConfig::TryInstance();
    if (!config) {
        _configMissing = true;
        Log::Error(Tag::CLOUD, "The settings asset CloudPrefsConfig is missing or cannot be read: cloud save is inactive.");
    }
    return config;
}

std::int32_t BaseUserDataSynchronizer::LocalDataVersion() {
    const CloudPrefsConfig* config = Config();
    return config ? config->LocalDataVersion : 0;
}

// Replaces the settings as a whole, at start-up and after a remote fetch. IsActive and
// ServerSaveActive can thus change their answer while the app runs, and they are asked anew for an
// operation instead of being kept.
void BaseUserDataSynchronizer::SetRemoteConfig() {
    _userDataConfig = GameData::RemoteConfigManager::GetJsonClass<UserDataConfig>(USER_DATA_CONFIG_KEY, UserDataConfig{});
}

bool BaseUserDataSynchronizer::IsActive() {
    const CloudPrefsConfig* config = Config();
    // Two switches must both be on: IsActive in the bundled settings asset and dbActive in the
    // remote settings.
    return config && config->IsActive && _userDataConfig && _userDataConfig->dbActive;
}

bool BaseUserDataSynchronizer::ServerSaveActive() {
    if (!_userDataConfig || !_userDataConfig->serverSave) return false;
    if (Core::ResourceData::GetStore() == Core::Store::Arcade) return false;
    // Checked last, so an unusable address is reported just when the REST store would otherwise be
    // used. A refusal sends the data to the games cloud instead of turning cloud save off.
    return ApiUrlAcceptable(_userDataConfig->apiUrl);
}

bool BaseUserDataSynchronizer::ApiUrlAcceptable(const std::string& apiUrl) {
    const std::string base = WithoutTrailingSlashes(apiUrl);
    if (Platform::BaseUrlRule::IsAcceptable(base)) return true;
    // The address is checked at each fetch and sync, so the last refused one is kept and not
    // logged again. It is compared without trailing slashes, and a different bad address is
    // reported anew.
    if (_refusedApiUrl != base) {
        _refusedApiUrl = base;
        Log::Error(Tag::CLOUD, "The cloud-save address " + base +
                                   " is refused: it must be https:// with a host or http:// to a loopback host. "
                                   "The games cloud keeps the data.");
    }
    return false;
}

std::string BaseUserDataSynchronizer::ItemsUrl() {
    // The empty text stands for "no REST store", so callers check ServerSaveActive before they
    // build a request. With the base "B//", the app "app" and the player "7" the result is
    // "B/app/items/7".
    if (!ServerSaveActive()) return {};
    return WithoutTrailingSlashes(_userDataConfig->apiUrl) + "/" + AppId() + "/items/" +
           Core::UserIdentification::GetID();
}

// The priority decides how soon a change may be uploaded: a changed Primary key can go out after
// the shorter primaryCooldown, while Secondary keys alone wait for secondaryCooldown
// (ShouldSendData). A key added here without a combination rule is taken from the cloud just when
// the selection rules choose the cloud side.
KeyConfigDict BaseUserDataSynchronizer::GetOstrelPrefConfigs() {
    using Monetization::AdType;
    const KeyConfig secondaryText{DataType::String, UpdatePriority::Secondary};
    const KeyConfig secondaryInt{DataType::Int, UpdatePriority::Secondary};
    const KeyConfig secondaryFloat{DataType::Float, UpdatePriority::Secondary};
    const KeyConfig primaryText{DataType::String, UpdatePriority::Primary};
    const KeyConfig primaryInt{DataType::Int, UpdatePriority::Primary};
    KeyConfigDict configs;
    configs.TryAdd("OST.UserProperties", secondaryText);
    configs.TryAdd("OST.ExtraProperties", secondaryText);
    for (AdType type : {AdType::Banner, AdType::Inter, AdType::Rewarded})
        configs.TryAdd(AdKey("OST.ImpressionCount.", type), secondaryInt);
    configs.TryAdd("OST.TotalMoneySpent", secondaryFloat);
    for (AdType type : {AdType::Banner, AdType::Inter, AdType::Rewarded})
        configs.TryAdd(AdKey("OST.AdRevenue.", type), secondaryFloat);
    configs.TryAdd("OST.IAP.LastPurchase", primaryText);
    configs.TryAdd("OST.IAP.PurchaseCount", primaryInt);
    configs.TryAdd("OST.SessionCount", primaryInt);
    configs.TryAdd("OST.ActiveDayCount", primaryInt);
    configs.TryAdd("OST.LastUserDay", primaryInt);
    configs.TryAdd("OST.FirstOpen", secondaryText);
    configs.TryAdd("OST.Group", secondaryInt);
    configs.TryAdd("OST.Progress", primaryInt);
    configs.TryAdd("OST.CrossPromotionRewards", primaryText);
    configs.TryAdd("OST.TempNoAds", primaryText);
    configs.TryAdd("OST.TmpPro", primaryText);
    return configs;
}

// Keys with a rule here are merged one by one, whichever side the selection rules favour. The
// names must match those in GetOstrelPrefConfigs letter for letter, since a rule whose key is not
// tracked finds no entry and does nothing. First has a second effect: SyncServerData does not send
// such a value once the cloud has one.
BaseUserDataSynchronizer::RuleMap BaseUserDataSynchronizer::GetOstrelCombinationRules() {
    using Monetization::AdType;
    RuleMap rules;
    for (AdType type : {AdType::Banner, AdType::Inter, AdType::Rewarded})
        rules.TryAdd(AdKey("OST.ImpressionCount.", type), ComparisonType::Higher);
    rules.TryAdd("OST.TotalMoneySpent", ComparisonType::Higher);
    for (AdType type : {AdType::Banner, AdType::Inter, AdType::Rewarded})
        rules.TryAdd(AdKey("OST.AdRevenue.", type), ComparisonType::Higher);
    for (const char* key : {"OST.SessionCount", "OST.ActiveDayCount", "OST.LastUserDay", "OST.Progress"})
        rules.TryAdd(key, ComparisonType::Higher);
    rules.TryAdd("OST.FirstOpen", ComparisonType::First);
    rules.TryAdd("OST.UserProperties", ComparisonType::Latest);
    rules.TryAdd("OST.ExtraProperties", ComparisonType::Latest);
    rules.TryAdd("OST.Group", ComparisonType::First);
    rules.TryAdd("OST.IAP.PurchaseCount", ComparisonType::Higher);
    for (const char* key : {"OST.IAP.LastPurchase", "OST.CrossPromotionRewards", "OST.TempNoAds", "OST.TmpPro"})
        rules.TryAdd(key, ComparisonType::Latest);
    return rules;
}

// Selection rules choose a side for the keys that have no combination rule. With the setting off
// the SDK adds none, and unless the game brings its own, those keys keep their local values.
BaseUserDataSynchronizer::RuleMap BaseUserDataSynchronizer::GetOstrelSelectionRules(bool selectByIAPAmount) {
    RuleMap rules;
    if (selectByIAPAmount) rules.TryAdd("OST.TotalMoneySpent", ComparisonType::Higher);
    return rules;
}

// Without a slash the whole text is the key of a preference: the domain is emptied and the answer
// is false.
bool BaseUserDataSynchronizer::TryGetDomainAndKey(std::string_view entryKey, std::string& key, std::string& domain) {
    const auto split = SplitEntryKey(entryKey);
    if (!split) {
        key = std::string(entryKey);
        domain.clear();
        return false;
    }
    domain = std::string(split->first);
    key = std::string(split->second);
    return true;
}

bool BaseUserDataSynchronizer::IsConfigTracked(const KeyComparisonInfo& rule) const { return Find(rule.key).has_value(); }

void BaseUserDataSynchronizer::PrepareDataEntryRules(const CloudPrefsConfig& config) {
    for (const auto& [key, keyConfig] : config.TrackedPrefKeys) _trackedKeyConfigsDict.TryAdd(key, keyConfig);
    for (const auto& [domain, keys] : config.TrackedPersistentDataKeys) {
        KeyConfigDict& tracked = _trackedDomainConfigsDict.GetOrAdd(domain);
        for (const auto& [key, keyConfig] : keys) tracked.TryAdd(key, keyConfig);
    }
    // The rules come after the tracked keys because IsConfigTracked looks in the dictionaries
    // filled above. In the other order the rules for the game's own keys would be dropped as
    // untracked.
    for (const KeyComparisonInfo& rule : config.CombinationRules)
        if (IsConfigTracked(rule)) _combinationDict.TryAdd(rule.key, rule.comparisonType);
    for (const KeyComparisonInfo& rule : config.SelectionRules)
        if (IsConfigTracked(rule)) _selectionDict.TryAdd(rule.key, rule.comparisonType);
}

// The entry returned holds views of the text passed in and of the key tables, so the argument must
// live as long as the entry is used.
std::optional<BaseUserDataSynchronizer::Entry> BaseUserDataSynchronizer::Find(std::string_view entryKey) const {
    auto make = [&](std::string_view key, std::string_view domain, bool inStore, const KeyConfig& config)
        -> std::optional<Entry> {
        const int type = static_cast<int>(config.dataType);
        // The type may come from the game's settings as a number outside the enum. Such a key is
        // treated as untracked, which keeps the array index in range.
        if (type < 0 || type > 2) return std::nullopt;
        const TypeOperator* op = (inStore ? _persistentDataTypeOperators : _prefsTypeOperators)[type].get();
        return Entry{entryKey, key, domain, inStore, config, op};
    };
    // Tracked domains are tried first. A text with a slash that matches none of them is still
    // looked up whole as a preference, so preference names may contain slashes.
    if (const auto split = SplitEntryKey(entryKey))
        if (const KeyConfigDict* keys = _trackedDomainConfigsDict.Find(split->first))
            if (const KeyConfig* config = keys->Find(split->second)) return make(split->second, split->first, true, *config);
    if (const KeyConfig* config = _trackedKeyConfigsDict.Find(entryKey)) return make(entryKey, {}, false, *config);
    return std::nullopt;
}

void BaseUserDataSynchronizer::WalkLocalValues(const std::function<void(const Entry&, JsonObject local)>& visit) const {
    for (const auto& [key, config] : _trackedKeyConfigsDict) {
        const int type = static_cast<int>(config.dataType);
        if (type < 0 || type > 2) continue;
        const TypeOperator* op = _prefsTypeOperators[type].get();
        if (std::optional<JsonObject> local = op->TryGetPrefsUntyped(key, {}))
            visit(Entry{key, key, {}, false, config, op}, std::move(*local));
    }
    // One buffer serves all the domain entries, and Entry::entryKey is a view of it that the next
    // entry overwrites. A visitor that keeps the key must copy it, as the callers do with
    // std::string. The local value is handed over and may be moved.
    std::string entryKey;
    for (const auto& [domain, keys] : _trackedDomainConfigsDict)
        for (const auto& [key, config] : keys) {
            const int type = static_cast<int>(config.dataType);
            if (type < 0 || type > 2) continue;
            const TypeOperator* op = _persistentDataTypeOperators[type].get();
            std::optional<JsonObject> local = op->TryGetPrefsUntyped(key, domain);
            if (!local) continue;
            entryKey = domain + "/" + key;
            visit(Entry{entryKey, key, domain, true, config, op}, std::move(*local));
        }
}

// ---- start-up

void BaseUserDataSynchronizer::CheckRequirementsAndInit() {
    SetRemoteConfig();
    // Added before the check for being active, so newer remote settings are taken in even when
    // cloud save is off at this start.
    GameData::RemoteConfigManager::AddFetchListener(Internal::Action("SetRemoteConfig", [this, alive = _alive] {
        if (*alive) SetRemoteConfig();
    }));
    const CloudPrefsConfig* config = Config();
    if (!config || !IsActive()) return;
    InitOperations(*config);
}

void BaseUserDataSynchronizer::InitOperations(const CloudPrefsConfig& config) {
    // The rules must be complete before Setup, whose fetch may end in a merge that uses them.
    PrepareDataEntryRules(config);
    // Arcade need not wait for a verified id: ServerSaveActive is false there, so the id does not
    // become part of a REST address.
    if (Core::UserIdentification::IsVerified() || Core::ResourceData::GetStore() == Core::Store::Arcade) {
        Log::Info(Tag::CLOUD, "User ID verified, setting up user data synchronizer");
        Setup();
        return;
    }
    Log::Info(Tag::CLOUD, "User ID not verified, waiting for verification");
    _userIdListener = Internal::Listener<std::string, bool>("OnUserIdSet", [this, alive = _alive](std::string id, bool verified) {
        if (*alive) OnUserIdSet(std::move(id), verified);
    });
    Core::UserIdentification::AddUserIDListener(_userIdListener);
}

void BaseUserDataSynchronizer::OnUserIdSet(std::string id, bool isVerified) {
    Log::Info(Tag::CLOUD, "User ID set: " + Core::Internal::MaskedText(id) + ", verified: " + (isVerified ? "True" : "False"));
    // The first answer ends the wait, verified or not. After an unverified one nothing starts from
    // here, and Setup runs when FetchUserData is called with a verified id.
    Core::UserIdentification::RemoveUserIDListener(_userIdListener);
    if (isVerified) Setup();
}

bool BaseUserDataSynchronizer::Setup() {
    // False tells the caller that no request is under way: a newer data version is already known,
    // and the listeners have been told. Stopping here also leaves out the pause listener.
    if (CheckPendingDataVersionUpdate()) return false;
    _isRequesting = true;
    Log::Info(Tag::CLOUD, "Setting up user data synchronizer");
    GetLastCloudUpdateTimestamp([this](const std::string& stamps) { CompareCloudAndLocalTimestamp(stamps); },
                                [this] { GetLastCloudUpdateTimestampOnFail(); });
    // Once: a second setup (a public fetch) would make every pause sync twice.
    if (!_pauseListenerAdded) {
        _pauseListenerAdded = true;
        Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
            Internal::Listener<bool>("SyncUserDataOnPause", [this, alive = _alive](bool paused) {
                if (*alive) OnPauseStateChanged(paused);
            }));
    }
    return true;
}

void BaseUserDataSynchronizer::OnPauseStateChanged(bool paused) {
    // Leaving the app is the moment to upload, and the sync is unforced so that the cooldowns
    // still limit how often that happens. Coming back does nothing.
    if (paused) SyncUserData(false);
}

void BaseUserDataSynchronizer::GetLastCloudUpdateTimestampOnFail() {
    if (_lockUserData) return;
    Log::Error(Tag::CLOUD, "Failed to get last cloud update timestamp");
    // The null map marks a failure. The flag is cleared after the notice, so a FetchUserData call
    // made from within it is answered with AlreadyFetching.
    Notify(nullptr, CloudFetchStatus::Fail);
    _isRequesting = false;
}

void BaseUserDataSynchronizer::CompareCloudAndLocalTimestamp(const std::string& dataTimestamps) {
    if (_lockUserData) return;
    const std::optional<JsonDictionary> stamps = ParseStampMap(dataTimestamps);
    if (!stamps) {
        // Read as empty, the device would upload over data it never read.
        Log::Error(Tag::CLOUD, "The cloud's change stamps cannot be read.");
        GetLastCloudUpdateTimestampOnFail();
        return;
    }
    const std::string local = GetLocalDataTimestamp();
    if (const JsonObject* cloud = stamps->Find(AppId())) {
        const std::string& cloudStamp = std::get<std::string>(cloud->Raw());
        // Stamps are compared for being equal, not for being newer: the device stores the stamp of
        // the copy it last merged or wrote, so any other text means the cloud has changed since.
        if (cloudStamp != local) {
            Log::Info(Tag::CLOUD, "Device and cloud has different timestamps. Fetching user data.");
            // Remembers when the cloud was last changed by something this device did not record.
            // ShouldSendData counts days from it to decide whether the short cooldown applies.
            SetCloudDeviceChangeTimestamp(cloudStamp);
            FetchCloudData(cloudStamp);
            return;
        }
        Log::Info(Tag::CLOUD, "Cloud data is already synced.");
        // The copy was not downloaded, so the picture is rebuilt from the local values and the
        // change log.
        SetLocalDataAsLatestServerData();
        Notify(&EmptyMap(), CloudFetchStatus::AlreadySynced);
        _isRequesting = false;
        // A rebuilt picture holds at least the version entry, so an empty one means the log held
        // the marker that SyncCloudData leaves for changes not yet confirmed. They are tried again
        // now instead of at the next pause.
        if (!_latestServerData || _latestServerData->IsEmpty()) SyncUserData(false);
        return;
    }
    // Data whose stamp write failed may still be there: read it before anything is uploaded.
    Log::Info(Tag::CLOUD, "No data timestamps found.");
    FetchCloudData(std::nullopt);
}

// ---- fetch and merge

void BaseUserDataSynchronizer::FetchCloudData(std::optional<std::string> requestedDataTimestamp) {
    // Back to unknown, the third state beside true and false. SyncUserData stops on true alone, so
    // a version found by an earlier fetch no longer blocks once this one has been merged.
    _newDataVersionDetected.reset();
    if (ServerSaveActive()) {
        Core::RoutineManager::Invoke(GetServerData(std::move(requestedDataTimestamp)));
        return;
    }
    GetCloudData([this, requestedDataTimestamp](
                     const std::string& data) { FetchUserDataSuccessCallback(data, requestedDataTimestamp); },
                 [this, requestedDataTimestamp] { FetchUserDataEmptyCallback(requestedDataTimestamp); },
                 [this] { FetchUserDataFailCallback(); });
}

// The stamp is taken by value because the routine goes on after its caller has returned. The
// coroutine frame keeps its own copy, where a reference would dangle after the first wait.
Platform::Routine BaseUserDataSynchronizer::GetServerData(std::optional<std::string> requestedDataTimestamp) {
    std::optional<Platform::WebRequest> request;
    std::optional<Platform::WebRequestAsyncOperation> operation;
    // The key goes out just to the deployment's own address. Remote settings may name another
    // server, and that one is asked without an Authorization header.
    const bool keyed = WithoutTrailingSlashes(_userDataConfig->apiUrl) == UserDataConfig::DeploymentApiUrl();
    try {
        request.emplace(Platform::WebRequest::Get(ItemsUrl()));
        request->SetTimeout(REST_READ_TIMEOUT);
        const std::string key = keyed ? Platform::PeerEndpoints::Key(UserDataConfig::PEER) : std::string();
        if (!key.empty()) request->SetRequestHeader("Authorization", "Bearer " + key);
        operation.emplace(request->SendWebRequest());
    } catch (const std::exception&) {
        Log::Error(Tag::CLOUD, "The cloud data could not be asked for.");
        FetchUserDataFailCallback();
        co_return;
    }
    while (!operation->IsDone()) co_yield nullptr;
    // A 404 means the store has no copy, which is an answer: local data may be uploaded. Any other
    // failure says nothing about what the cloud holds, so it must take the failing path, which
    // uploads nothing.
    if (request->Result() == Platform::WebRequestResult::Success)
        FetchUserDataSuccessCallback(request->Text(), requestedDataTimestamp);
    else if (request->ResponseCode() == 404)
        FetchUserDataEmptyCallback(requestedDataTimestamp);
    else {
        Log::Error(Tag::CLOUD, "Failed to get user data from server: " + request->Error());
        FetchUserDataFailCallback();
    }
}

void BaseUserDataSynchronizer::FetchUserDataSuccessCallback(const std::string& jsonResponse,
                                                            const std::optional<std::string>& requestedDataTimestamp) {
    if (_lockUserData) {
        Log::Verbose(Tag::CLOUD, "User data fetch callback (success) is ignored, local data is locked");
        return;
    }
    if (Log::CompareLevel(Core::LogLevel::Verbose))
        Log::Verbose(Tag::CLOUD, "User data fetched successfully: " + requestedDataTimestamp.value_or("") + "\n" + jsonResponse);
    else
        Log::Info(Tag::CLOUD, "User data fetched successfully.");
    // Read as an empty copy, it would be overwritten by the upload that follows.
    const std::optional<JsonDictionary> cloudData = ParseObject(jsonResponse);
    if (!cloudData) {
        Log::Error(Tag::CLOUD, "The cloud data cannot be read.");
        FetchUserDataFailCallback();
        return;
    }
    const std::int32_t local = LocalDataVersion();
    const std::int32_t cloud = GetCloudDataVersion(*cloudData);
    // With local version 2 and cloud version 3, nothing is merged, 3 is remembered and uploads
    // stop, so this app cannot write over data of a newer shape. With cloud version 2 or 1 the
    // merge goes ahead, and the upload after it carries version 2.
    if (cloud > local) {
        _newDataVersionDetected = true;
        // The stored number is only ever raised here. CheckPendingDataVersionUpdate reads it at
        // the next start and stops before asking the cloud.
        const std::int32_t detected = Core::PersistentData::Get(DETECTED_DATA_VERSION_PD_KEY, 0, CLOUD_SAVE_PD_DOMAIN);
        if (cloud > detected) Core::PersistentData::Set(DETECTED_DATA_VERSION_PD_KEY, cloud, CLOUD_SAVE_PD_DOMAIN);
        Log::Info(Tag::CLOUD, "New data version detected (client: " + std::to_string(local) + ", cloud: " +
                                  std::to_string(cloud) + "). Skipping data apply.");
        NotifyVersion();
        Notify(&EmptyMap(), CloudFetchStatus::NewDataSchema);
        _isRequesting = false;
        return;
    }
    JsonDictionary changedData;
    SetUserPrefs(*cloudData, changedData);
    // Stored after the merge on purpose. If the app ends in between, the stamps still differ at
    // the next start and the copy is fetched again; stored first, it would pass as merged.
    if (requestedDataTimestamp) SetLocalDataTimestamp(*requestedDataTimestamp);
    _newDataVersionDetected = false;
    Notify(&changedData, CloudFetchStatus::Success);
    _isRequesting = false;
    // Forced, because the merge may have kept local values that beat the cloud's, and those should
    // go back without waiting for a cooldown. When nothing differs, the sync ends without an
    // upload.
    SyncUserData(true);
}

void BaseUserDataSynchronizer::FetchUserDataEmptyCallback(const std::optional<std::string>& requestedDataTimestamp) {
    if (_lockUserData) {
        Log::Verbose(Tag::CLOUD, "User data fetch callback (empty) is ignored, local data is locked");
        return;
    }
    if (!requestedDataTimestamp) {
        // Neither a stamp nor data: a first upload, when the cooldowns allow.
        _latestServerData = JsonDictionary();
        Notify(&EmptyMap(), CloudFetchStatus::NoData);
        _isRequesting = false;
        SyncUserData(false);
        return;
    }
    Notify(&EmptyMap(), CloudFetchStatus::Empty);
    _isRequesting = false;
    // A stamp without data means the copy is gone. Against an empty picture each local value
    // counts as changed, so the forced sync sends them all.
    _latestServerData = JsonDictionary();
    Log::Info(Tag::CLOUD, "User data not found on server. Syncing local data.");
    SyncUserData(true);
}

void BaseUserDataSynchronizer::FetchUserDataFailCallback() {
    if (_lockUserData) {
        Log::Verbose(Tag::CLOUD, "User data fetch callback (fail) is ignored, local data is locked");
        return;
    }
    // The picture stays as it was. If no fetch has succeeded yet it is still unset, and
    // SyncUserData then refuses to upload over data nobody has read.
    Notify(nullptr, CloudFetchStatus::Fail);
    _isRequesting = false;
    Log::Error(Tag::CLOUD, "Failed to fetch cloud data");
}

// 1 means the fetched value wins, 0 that the rule cannot decide or the key is not tracked, and any
// other result that the local value wins.
std::int32_t BaseUserDataSynchronizer::Comparison(std::string_view entryKey, ComparisonType comparisonType,
                                                  const JsonObject& fetchedValue) {
    const std::optional<Entry> entry = Find(entryKey);
    if (!entry) return 0;
    return entry->op->CheckIfSuperior(entry->key, entry->domain, fetchedValue, comparisonType);
}

void BaseUserDataSynchronizer::SetUserPrefs(const JsonDictionary& cloudData, JsonDictionary& changedData) {
    changedData = JsonDictionary();
    // The picture is the cloud copy as received, with the unusable and untracked entries too,
    // because it must show what the cloud really holds and not what was merged.
    _latestServerData = cloudData;
    // Every value converted before any is written: one of the wrong kind is left out, never a
    // merge stopped halfway.
    std::vector<std::string_view> skipped;
    for (const auto& [entryKey, value] : cloudData) {
        const std::optional<Entry> entry = Find(entryKey);
        if (!entry || entry->op->IsConvertible(value)) continue;
        Log::Warning(Tag::CLOUD, "The cloud value of " + entryKey + " is no " + DataTypeName(entry->config.dataType) +
                                     "; it is left out.");
        // A view of cloudData's own key, good for as long as this call runs.
        skipped.push_back(entryKey);
    }
    auto usable = [&](std::string_view entryKey) -> const JsonObject* {
        if (std::find(skipped.begin(), skipped.end(), entryKey) != skipped.end()) return nullptr;
        return cloudData.Find(entryKey);
    };

    bool useCloud = false;
    // The first rule that decides settles the side for all keys without a combination rule. If
    // OST.TotalMoneySpent is 9.99 in the cloud and 4.99 here, Higher gives 1 and the cloud side is
    // used; 4.99 on both gives 0 and the next rule is asked. When no rule decides, the local side
    // stays.
    for (const auto& [entryKey, rule] : _selectionDict) {
        if (const JsonObject* value = usable(entryKey)) {
            const std::int32_t result = Comparison(entryKey, rule, *value);
            if (result == 0) continue;
            useCloud = result == 1;
            break;
        }
        // The cloud has no usable value for this rule. If the device holds one, the local side
        // wins by default; if neither has one, the next rule is tried.
        const std::optional<Entry> entry = Find(entryKey);
        const bool held = entry ? entry->IsPresent() : PlayerPrefs::HasKey(entryKey);
        if (held) break;
    }
    Log::Verbose(Tag::CLOUD, [useCloud] {
        return std::string("Using ") + (useCloud ? "cloud" : "local") + " data based on selection rules";
    });

    // Keys with a combination rule are left to the loop below, which runs for either side. Entries
    // this app does not track find no entry and are not written to the device.
    if (useCloud)
        for (const auto& [entryKey, value] : cloudData) {
            if (_combinationDict.ContainsKey(entryKey) || !usable(entryKey)) continue;
            const std::optional<Entry> entry = Find(entryKey);
            if (entry && entry->op->SetPrefsIfDifferent(entry->key, entry->domain, value)) changedData.Set(entryKey, value);
        }
    // changedData receives just the values that were really written. It goes to the listeners, and
    // an empty one makes FetchUserData answer Empty.
    for (const auto& [entryKey, rule] : _combinationDict) {
        const JsonObject* value = usable(entryKey);
        if (!value) continue;
        const std::optional<Entry> entry = Find(entryKey);
        if (entry && entry->op->SetPrefsIfSuperior(entry->key, entry->domain, *value, rule))
            changedData.Set(entryKey, *value);
    }
    Log::Verbose(Tag::CLOUD, [&changedData] { return "Changed local keys: " + OstrelJson::Serialize(changedData); });
    // Writes are durable as they are made; the saves also sync them, which nothing written needs not.
    if (!changedData.IsEmpty()) {
        PlayerPrefs::Save();
        Core::PersistentData::SaveAll();
    }
}

// Works out what the cloud holds without downloading it. The stamps match, so the cloud equals the
// local values except where a change was not sent, and the log keeps the cloud's old value for
// those. If the cloud has 5, the device has 8 and the log says 5, the picture gets 5, and the next
// sync still sees 8 as a change.
void BaseUserDataSynchronizer::SetLocalDataAsLatestServerData() {
    const std::string log = PlayerPrefs::GetString(LOCAL_DATA_SYNCED_VALUES_KEY, "{}");
    // The games-cloud path logs this marker instead of old values. What the cloud holds is then
    // unknown in detail, and an empty picture makes everything count as changed.
    if (log == INITIALIZE_EMPTY_KEY) {
        _latestServerData = JsonDictionary();
        return;
    }
    JsonDictionary picture;
    WalkLocalValues([&picture](const Entry& entry, JsonObject local) {
        picture.Set(std::string(entry.entryKey), std::move(local));
    });
    if (const std::optional<JsonDictionary> logged = ParseObject(log))
        for (const auto& [entryKey, value] : *logged) {
            // Keys with no local value are passed over, since a sync walks the local values and
            // would not compare them.
            if (!picture.ContainsKey(entryKey)) continue;
            // An empty logged value says the cloud had no such entry when the change was found. It
            // leaves the picture, so the local value counts as new.
            if (value.IsEmpty())
                picture.Remove(entryKey);
            else
                picture.Set(entryKey, value);
        }
    picture.Set(DataVersionEntryKey(), JsonObject(LocalDataVersion()));
    _latestServerData = std::move(picture);
}

std::int32_t BaseUserDataSynchronizer::GetCloudDataVersion(const JsonDictionary& cloudData) {
    const JsonObject* version = cloudData.Find(DataVersionEntryKey());
    // A copy without a version entry counts as having this app's version, so it is merged and does
    // not block.
    return version ? version->IntValue() : LocalDataVersion();
}

// Adds the version to what is about to be sent and tells whether the cloud's differs. An answer of
// true lets both sync paths pass the cooldowns. That includes a picture with no version entry,
// such as the empty one after a fetch that found no data.
bool BaseUserDataSynchronizer::InjectDataVersion(JsonDictionary& data) {
    const std::int32_t local = LocalDataVersion();
    data.Set(DataVersionEntryKey(), JsonObject(local));
    if (!_latestServerData) return true;
    const JsonObject* held = _latestServerData->Find(DataVersionEntryKey());
    return !held || held->LongValue() != local;
}

bool BaseUserDataSynchronizer::CheckPendingDataVersionUpdate() {
    const std::int32_t local = LocalDataVersion();
    const std::int32_t detected = Core::PersistentData::Get(DETECTED_DATA_VERSION_PD_KEY, 0, CLOUD_SAVE_PD_DOMAIN);
    // With 3 remembered, an app of version 2 stops here at each start, while an updated one of
    // version 3 goes on. Nothing remembered reads as 0.
    if (local >= detected) return false;
    _newDataVersionDetected = true;
    Log::Info(Tag::CLOUD, "Pending data version update (client: " + std::to_string(local) + ", cloud: " +
                              std::to_string(detected) + ")");
    NotifyVersion();
    Notify(&EmptyMap(), CloudFetchStatus::NewDataSchema);
    return true;
}

// The pointer carries the outcome: null for a failure, an empty map when no local value changed,
// otherwise the entries written to the device.
void BaseUserDataSynchronizer::Notify(const JsonDictionary* changes, CloudFetchStatus status) {
    UserDataSynchronizer::NotifyChange(changes, status);
}

void BaseUserDataSynchronizer::NotifyVersion() { UserDataSynchronizer::NotifyVersion(); }

// ---- the public operations

void BaseUserDataSynchronizer::FetchUserData(Internal::Listener<CloudFetchStatus> callback) {
    if (!IsActive()) return ListenerControlExtensions::SafeInvoke(callback, CloudFetchStatus::NotActivated);
    if (_isRequesting) return ListenerControlExtensions::SafeInvoke(callback, CloudFetchStatus::AlreadyFetching);
    if (!Core::UserIdentification::IsVerified())
        return ListenerControlExtensions::SafeInvoke(callback, CloudFetchStatus::NotVerified);
    _isRequesting = true;
    // Lifts LockUserData, so answers count again. A listener may still be set from a fetch that
    // the lock cut off without a notice; it is removed next, or this outcome would also answer
    // that earlier call.
    _lockUserData = false;
    // Answered once: the fetch's outcome, and no later one.
    if (_fetchListener) UserDataSynchronizer::RemoveChangeListener(_fetchListener);
    _fetchListener = UserDataSynchronizer::ChangeListener(
        "FetchUserData callback", [this, callback](const JsonDictionary* changes, CloudFetchStatus) {
            UserDataSynchronizer::RemoveChangeListener(_fetchListener);
            _fetchListener = {};
            // Taken from the changes alone, not from the status. AlreadySynced and NewDataSchema
            // come with an empty map, so the caller hears Empty for both.
            const CloudFetchStatus answer = !changes           ? CloudFetchStatus::Fail
                                            : changes->IsEmpty() ? CloudFetchStatus::Empty
                                                                 : CloudFetchStatus::Success;
            ListenerControlExtensions::SafeInvoke(callback, answer);
        });
    // Must come before Setup, which can notify at once when a newer data version is pending. In
    // that case Setup returns false and just the flag is left to clear.
    UserDataSynchronizer::AddChangeListener(_fetchListener);
    if (!Setup()) _isRequesting = false;
}

void BaseUserDataSynchronizer::DeleteUserData(Internal::Listener<bool> callback) {
    if (!IsActive()) return ListenerControlExtensions::SafeInvoke(callback, true);
    Log::Info(Tag::CLOUD, "Deleting user data...");
    if (ServerSaveActive()) {
        // The REST store has no delete: nothing was deleted, and the caller hears so.
        Log::Error(Tag::CLOUD, "The REST store cannot delete user data; nothing was deleted.");
        ListenerControlExtensions::SafeInvoke(callback, false);
        GameData::Analytics::LogUserDataAttemptEvent(-100, "delete");
        return;
    }
    // The games-cloud copy is replaced by an empty object rather than removed. ParseObject reads
    // that later as a copy without entries, not as an unreadable one.
    SetCloudData(
        "{}",
        [callback] {
            // The stored stamps and the change log describe the copy that is now gone, so they go
            // after a successful write alone. After a failed one they still match the cloud. The
            // player's own values on the device are not touched.
            for (const char* key : {LOCAL_DATA_SYNCED_VALUES_KEY, LAST_DATA_CHANGE_KEY, LAST_CLOUD_DEVICE_CHANGE_KEY})
                PlayerPrefs::DeleteKey(key);
            PlayerPrefs::Save();
            ListenerControlExtensions::SafeInvoke(callback, true);
            GameData::Analytics::LogUserDataAttemptEvent(1, "delete");
        },
        [callback] {
            ListenerControlExtensions::SafeInvoke(callback, false);
            GameData::Analytics::LogUserDataAttemptEvent(-100, "delete");
        });
}

// A fetch under way cannot be called back, so its answer is dropped when it comes: no merge and no
// notice. The flag is cleared here because the dropped answer will not do it. FetchUserData lifts
// the lock.
void BaseUserDataSynchronizer::LockUserData() {
    _isRequesting = false;
    _lockUserData = true;
}

// The stamp of the cloud copy this device last merged or wrote. It serves twice: compared with the
// cloud's stamp at start-up, and as the start of the upload cooldowns.
std::string BaseUserDataSynchronizer::GetLocalDataTimestamp() const {
    return PlayerPrefs::GetString(LAST_DATA_CHANGE_KEY, DataTimestamp::DefaultLocal);
}

void BaseUserDataSynchronizer::SetLocalDataTimestamp(const std::string& dataTimestamp) const {
    PlayerPrefs::SetString(LAST_DATA_CHANGE_KEY, dataTimestamp);
    PlayerPrefs::Save();
}

// The last cloud stamp that differed from this device's own; the device's uploads do not move it.
std::string BaseUserDataSynchronizer::GetCloudDeviceChangeTimestamp() const {
    return PlayerPrefs::GetString(LAST_CLOUD_DEVICE_CHANGE_KEY, DataTimestamp::DefaultCloudDevice);
}

void BaseUserDataSynchronizer::SetCloudDeviceChangeTimestamp(const std::string& cloudDataTimestamp) const {
    PlayerPrefs::SetString(LAST_CLOUD_DEVICE_CHANGE_KEY, cloudDataTimestamp);
    PlayerPrefs::Save();
}

Platform::DateTime BaseUserDataSynchronizer::GetLastSaveDate() const {
    // The stored stamp can be a text taken from the cloud as it stood, so it may not decode. The
    // default then stands in for it.
    try {
        return DataTimestamp::Decode(GetLocalDataTimestamp());
    } catch (const std::exception&) {
        return DataTimestamp::Decode(DataTimestamp::DefaultLocal);
    }
}

// ---- upload

void BaseUserDataSynchronizer::SyncUserData(bool forceSync) {
    if (_newDataVersionDetected == true) {
        Log::Info(Tag::CLOUD, "New data version detected on cloud, skipping sync");
        return;
    }
    // Without a picture the device does not know what the cloud holds, and an upload could
    // overwrite data it never read.
    if (!_latestServerData) {
        Log::Info(Tag::CLOUD, "No server data synced");
        return;
    }
    if (ServerSaveActive())
        SyncServerData(forceSync);
    else
        SyncCloudData(forceSync);
}

// The picture can hold a cloud value of the wrong kind, which SetUserPrefs left out of the merge.
// A comparison that throws on it counts as a difference, so the local value may replace it.
bool BaseUserDataSynchronizer::Differs(const Entry& entry, const JsonObject& local, const JsonObject& pictureValue) {
    try {
        return entry.op->IsDifferent(local, pictureValue);
    } catch (const std::exception&) {
        return true;
    }
}

// Sends just the entries that differ from the picture, where SyncCloudData sends the whole set as
// one text.
void BaseUserDataSynchronizer::SyncServerData(bool forceSync) {
    JsonDictionary changes;
    bool anyChanged = false;
    bool anyPrimary = false;
    WalkLocalValues([&](const Entry& entry, JsonObject local) {
        const JsonObject* picture = _latestServerData->Find(entry.entryKey);
        const ComparisonType* rule = _combinationDict.Find(entry.entryKey);
        // The cloud's first value is kept: never sent over.
        if (picture && rule && *rule == ComparisonType::First) return;
        if (picture && !Differs(entry, local, *picture)) return;
        changes.Set(std::string(entry.entryKey), std::move(local));
        anyChanged = true;
        anyPrimary = anyPrimary || entry.config.updatePriority == UpdatePriority::Primary;
    });
    const bool versionChanged = InjectDataVersion(changes);
    // Nothing to log either: the version entry that always goes with the changes is no change.
    if (!anyChanged && !versionChanged) {
        Log::Verbose(Tag::CLOUD, "No user data changes detected, skipping sync");
        return;
    }
    JsonDictionary log;
    log.Reserve(changes.Count());
    for (const auto& [entryKey, value] : changes) {
        const JsonObject* picture = _latestServerData->Find(entryKey);
        // An empty value records that the cloud had no such entry, which is different from the key
        // missing in the log, meaning unchanged.
        log.Set(entryKey, picture ? *picture : JsonObject());
    }
    // Written before the cooldowns are asked. If the sync is held back or fails and the app ends,
    // the next start can still tell from the log which local values the cloud lacks.
    WriteChangeLog(OstrelJson::Serialize(log));
    if (!forceSync && !versionChanged && !ShouldSendData(anyPrimary)) return;
    Log::Verbose(Tag::CLOUD, [&changes] {
        return "User data changes detected, preparing to send data to cloud: " + OstrelJson::Serialize(changes);
    });
    SendLatestData(std::move(changes));
}

// The games cloud keeps one text that each save replaces, so every local value goes in, changed or
// not. There is no exception for First here: a value left out would vanish from the cloud.
void BaseUserDataSynchronizer::SyncCloudData(bool forceSync) {
    JsonDictionary saveData;
    bool anyChanged = false;
    bool anyPrimary = false;
    WalkLocalValues([&](const Entry& entry, JsonObject local) {
        const JsonObject* picture = _latestServerData->Find(entry.entryKey);
        // Decided before the next line moves the local value away.
        const bool differs = !picture || Differs(entry, local, *picture);
        saveData.Set(std::string(entry.entryKey), std::move(local));
        if (!differs) return;
        anyChanged = true;
        anyPrimary = anyPrimary || entry.config.updatePriority == UpdatePriority::Primary;
    });
    const bool versionChanged = InjectDataVersion(saveData);
    if (!versionChanged && !anyChanged) {
        Log::Info(Tag::CLOUD, "No data changed to sync.");
        return;
    }
    // The old values are not logged one by one, as the next upload carries the full set anyway.
    // The marker stays until a save succeeds.
    WriteChangeLog(INITIALIZE_EMPTY_KEY);
    if (!versionChanged && !forceSync && !ShouldSendData(anyPrimary)) return;
    const std::string data = OstrelJson::Serialize(saveData);
    Log::Verbose(Tag::CLOUD, [&data] { return "User data changes detected, preparing to send data to cloud:\n" + data; });
    SetCloudData(
        data,
        [this, saveData = std::move(saveData)] {
            SendDataSuccessCallback(saveData);
            // The data goes first and the stamp after it, so a device that sees the new stamp
            // finds the new data in place.
            GetLastCloudUpdateTimestamp([this](const std::string& stamps) { UpdateCloudTimestamp(stamps); }, nullptr);
        },
        [this] { SetCloudDataFailCallback(); });
}

void BaseUserDataSynchronizer::WriteChangeLog(const std::string& log) const {
    // The usual log is the one stored: a write of the same text would only cost a commit.
    if (PlayerPrefs::HasKey(LOCAL_DATA_SYNCED_VALUES_KEY) && PlayerPrefs::GetString(LOCAL_DATA_SYNCED_VALUES_KEY, "") == log)
        return;
    PlayerPrefs::SetString(LOCAL_DATA_SYNCED_VALUES_KEY, log);
}

// Asked for unforced syncs with an unchanged version. Take a secondaryCooldown of 60 and a
// primaryCooldown of 10: after 75 minutes any change is sent, after 20 just when a Primary key
// changed and the cloud's last foreign change is at most 6 days old, and after 5 nothing is.
bool BaseUserDataSynchronizer::ShouldSendData(bool anyPrimaryKeyChanged) {
    if (!_userDataConfig) return false;
    const UserDataConfig& settings = *_userDataConfig;
    if (Core::SessionTracker::GetActiveDayCount() < settings.daysBeforeInitialSync) {
        Log::Info(Tag::CLOUD, "User data sync skipped, active day count is less than " +
                                  std::to_string(settings.daysBeforeInitialSync));
        return false;
    }
    const std::int64_t minutes = DataTimestamp::Elapsed(GetLocalDataTimestamp(), Platform::TimeSpan::TicksPerMinute);
    if (minutes >= settings.secondaryCooldown) {
        Log::Info(Tag::CLOUD, "Last data change is older than secondary cooldown: " + std::to_string(minutes) + " / " +
                                  std::to_string(settings.secondaryCooldown));
        return true;
    }
    const std::int64_t days = DataTimestamp::Elapsed(GetCloudDeviceChangeTimestamp(), Platform::DateTime::TicksPerDay);
    Log::Verbose(Tag::CLOUD, [minutes] { return "Minutes since last data change: " + std::to_string(minutes); });
    Log::Verbose(Tag::CLOUD, [days] { return "Days since last cloud device change: " + std::to_string(days); });
    // Day 6 still passes and day 7 does not. Later than that, a changed Primary key waits for the
    // secondary cooldown like the others.
    if (anyPrimaryKeyChanged && days <= 6 && minutes >= settings.primaryCooldown) return true;
    Log::Info(Tag::CLOUD, "User data sync skipped. Cooldown conditions not met");
    return false;
}

void BaseUserDataSynchronizer::SendLatestData(JsonDictionary changedData) {
    Log::Info(Tag::CLOUD, "Sending user data...");
    Core::RoutineManager::Invoke(SendToServer(std::move(changedData)));
}

// The entries are taken by value, because they are needed again after the wait to bring the
// picture up to date.
Platform::Routine BaseUserDataSynchronizer::SendToServer(JsonDictionary changedData) {
    std::optional<Platform::WebRequest> request;
    std::optional<Platform::WebRequestAsyncOperation> operation;
    const bool keyed = WithoutTrailingSlashes(_userDataConfig->apiUrl) == UserDataConfig::DeploymentApiUrl();
    try {
        request.emplace(Platform::WebRequest::Put(ItemsUrl(), OstrelJson::Serialize(changedData), "application/json"));
        request->SetTimeout(REST_WRITE_TIMEOUT);
        const std::string key = keyed ? Platform::PeerEndpoints::Key(UserDataConfig::PEER) : std::string();
        if (!key.empty()) request->SetRequestHeader("Authorization", "Bearer " + key);
        operation.emplace(request->SendWebRequest());
    } catch (const std::exception& error) {
        // A failed send changes neither the picture nor the log, so the same differences are found
        // again at the next sync. The same holds when the server refuses the request.
        Log::Error(Tag::CLOUD, std::string("Failed to sync user data: ") + error.what());
        co_return;
    }
    while (!operation->IsDone()) co_yield nullptr;
    if (request->Result() != Platform::WebRequestResult::Success) {
        Log::Error(Tag::CLOUD, "Failed to sync user data: " + request->Error());
        co_return;
    }
    Log::Info(Tag::CLOUD, "User data synced successfully.");
    SendDataSuccessCallback(changedData);
    GetLastCloudUpdateTimestamp([this](const std::string& stamps) { UpdateCloudTimestamp(stamps); }, nullptr);
}

// The entries are laid over the picture, since the REST path sends just a part of them. Deleting
// the log is what marks them as delivered: a missing log reads as "{}" at the next start, and the
// local values then pass for the cloud's.
void BaseUserDataSynchronizer::SendDataSuccessCallback(const JsonDictionary& data) {
    if (!_latestServerData) _latestServerData = JsonDictionary();
    for (const auto& [entryKey, value] : data) _latestServerData->Set(entryKey, value);
    PlayerPrefs::DeleteKey(LOCAL_DATA_SYNCED_VALUES_KEY);
    PlayerPrefs::Save();
}

// The marker and the old picture stay, so a later sync finds the changes again.
void BaseUserDataSynchronizer::SetCloudDataFailCallback() { Log::Error(Tag::CLOUD, "Failed to sync user data."); }

void BaseUserDataSynchronizer::UpdateCloudTimestamp(const std::string& dataTimestamps) {
    JsonDictionary stamps = ParseObject(dataTimestamps).value_or(JsonDictionary());
    const std::string stamp = DataTimestamp::Now();
    // The map holds one stamp per app identifier. It was read again just before, so the stamps of
    // other apps in it are written back as they were.
    stamps.Set(AppId(), JsonObject(stamp));
    // The very text written to the cloud is stored here, and just when that write succeeded, so
    // the next start finds the two equal. Storing it also starts the upload cooldowns anew.
    SetLastCloudUpdateTimestamp(
        OstrelJson::Serialize(stamps), [this, stamp] { SetLocalDataTimestamp(stamp); }, nullptr);
}

}  // namespace Velmo::Ostrel::Tools::Cloud
