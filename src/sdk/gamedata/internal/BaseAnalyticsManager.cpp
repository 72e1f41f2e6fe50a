/*
 * Holds the vendor-independent half of analytics: process-wide queues, user properties, event
 * listeners and stored counters, on top of virtual calls that a concrete service implements. Init
 * reads the remote settings, replays the stored properties, hooks the listeners and only then lets
 * the concrete service start. SubmitQueuedObjects later feeds the queued calls back through the
 * same virtual methods. Convenience overloads reduce their arguments to text and end in those
 * methods too.
 */
#include "sdk/gamedata/internal/BaseAnalyticsManager.h"

#include <algorithm>

#include "platform/lang/FloatText.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/UserData.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"
#include "sdk/gamedata/internal/EventRate.h"
#include "sdk/gamedata/internal/RemoteJsonMembers.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using Platform::PlayerPrefs;

constexpr std::string_view UserPropertyConfigsKey = "OST_user_property_configs";
constexpr std::size_t LastOstrelEventCount = 3;

bool Contains(const std::vector<int>& levels, int value) {
    return std::find(levels.begin(), levels.end(), value) != levels.end();
}

// Whether n divides the progress: 0 divides only 0, and -1 every progress.
bool Divides(int n, int progress) {
    // 0 is handled apart because a remainder by 0 is undefined. With n 5, progress 10 leaves 0 and
    // counts, while 12 leaves 2 and does not; progress 0 is divided by every n.
    const int remainder = n == 0 ? progress : progress % n;
    return remainder == 0;
}

std::string ImpressionCountKey(std::string_view adTypeName) {
    std::string key(BaseAnalyticsManager::IMPRESSION_COUNT_PREFIX);
    key.append(adTypeName);
    return key;
}
}  // namespace

// ---- start-up

void BaseAnalyticsManager::Init() {
    ConfigureUserProperties();
    RemoteConfigManager::AddFetchListener(ConfigureListener());
    // The stored properties are read into a separate list first, so a SetUserProperty that saves
    // or changes properties does not disturb this loop. The loop runs before InitInternal, so
    // SetUserProperty must cope with a service that has not started.
    for (const auto& [name, value] : GetSavedUserProperties()) SetUserProperty(name, value);
    Core::UserIdentification::AddUserIDListener(UserIdListener());
    Core::UserData::AddProgressListener(ProgressListener());
    InitInternal();
}

// The listeners Init adds reach the service through the facade, so that they name no object that
// could go before them; each is one listener whatever adds it.
const Tools::Internal::Action& BaseAnalyticsManager::ConfigureListener() {
    // One static object serves both Init and ResetForTests, so the listener removed is the one
    // that was added.
    static const Tools::Internal::Action listener("ConfigureUserProperties", &ConfigureUserProperties);
    return listener;
}

const Core::UserIdentification::IdListener& BaseAnalyticsManager::UserIdListener() {
    static const Core::UserIdentification::IdListener listener(
        "SetUserId", +[](std::string id, bool) { Analytics::Instance().SetUserId(id); });
    return listener;
}

const Core::UserData::IntListener& BaseAnalyticsManager::ProgressListener() {
    static const Core::UserData::IntListener listener(
        "LogUserMadeProgressEvent", +[](int progress) { Analytics::Instance().LogUserMadeProgressEvent(progress); });
    return listener;
}

void BaseAnalyticsManager::ConfigureUserProperties() {
    // Replaces the whole list, so settings missing from the new text disappear. Properties already
    // worked out for an event name stay in _UserPropertyTargetEventsCache and keep the settings
    // they were built from.
    _UserPropertyConfigDict = RemoteJsonMembers::Read<UserPropertyConfig>(UserPropertyConfigsKey)
                                  .value_or(RemoteJsonMembers::Members<UserPropertyConfig>{});
}

// The pointer leads into _UserPropertyConfigDict and must not be kept across the next
// ConfigureUserProperties, which replaces the elements.
const UserPropertyConfig* BaseAnalyticsManager::FindUserPropertyConfig(std::string_view name) {
    for (const auto& [property, config] : _UserPropertyConfigDict)
        if (property == name) return &config;
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> BaseAnalyticsManager::GetSavedUserProperties() {
    std::vector<std::pair<std::string, std::string>> properties;
    const std::string text = PlayerPrefs::GetString(USER_PROPERTIES_KEY, "");
    if (text.empty()) return properties;
    try {
        const Tools::JsonObject stored = Tools::OstrelJson::Deserialize(text);
        // An error partway through also discards the pairs collected before it, so the caller gets
        // the full set or none.
        for (const auto& [name, value] : stored.DictValue()) properties.emplace_back(name, value.StringValue());
    } catch (...) {
        // A text that does not read counts as no stored properties.
        properties.clear();
    }
    return properties;
}

void BaseAnalyticsManager::SaveUserProperties(const Tools::JsonDictionary& propertyDict) {
    // Overwrites the stored text as a whole: a property missing from propertyDict is no longer
    // stored.
    PlayerPrefs::SetString(USER_PROPERTIES_KEY, Tools::OstrelJson::Serialize(propertyDict));
}

// ---- user properties and keys

void BaseAnalyticsManager::SetUserProperty(const std::string& name, std::int64_t value) {
    SetUserProperty(name, std::to_string(value));
}

void BaseAnalyticsManager::SetUserProperty(const std::string& name, double value) {
    SetUserProperty(name, Platform::FloatText::ToString(value));
}

void BaseAnalyticsManager::SetUserProperty(const std::pair<std::string, std::string>& property) {
    SetUserProperty(property.first, property.second);
}

const std::string* BaseAnalyticsManager::GetUserProperty(std::string_view name) {
    const Tools::JsonObject* value = _UserPropertyDict.Find(name);
    // Null stands both for an unknown name and for a value that is not held as text. The result
    // points at the stored value, so copy it before changing the properties.
    return value ? std::get_if<std::string>(&value->Raw()) : nullptr;
}

void BaseAnalyticsManager::SetCustomKey(const std::pair<std::string, std::string>& pair) {
    if (pair.first == LAST_OSTREL_EVENT_KEY)
        SetLastOstrelEvents(pair.second);
    else
        SetCustomKey(pair.first, pair.second);
}

void BaseAnalyticsManager::SetLastOstrelEvents(const std::string& newEvent) {
    // The oldest step leaves before the new one enters, which keeps the list at three at most.
    if (_LastOstrelEvents.size() >= LastOstrelEventCount) _LastOstrelEvents.pop_front();
    _LastOstrelEvents.push_back(newEvent);
    int number = 1;
    // Walks from newest to oldest and rewrites every key, since each step moves down one place:
    // after A, B, C and then D, key 1 holds D, key 2 holds C and key 3 holds B.
    for (auto entry = _LastOstrelEvents.rbegin(); entry != _LastOstrelEvents.rend(); ++entry, ++number)
        SetCustomKey(std::string(LAST_OSTREL_EVENT_KEY) + "_" + std::to_string(number), *entry);
}

// ---- events

void BaseAnalyticsManager::LogEvent(const QueuedEvent& event) {
    // The optional decides, not the number of parameters: a list that is present but empty still
    // takes the overload with parameters.
    if (event.second)
        LogEvent(event.first, *event.second);
    else
        LogEvent(event.first);
}

// The user id is a single remembered value, not a queue; it is sent when not empty and is not
// cleared here, so a later call sends it again. In the queues an entry is removed before it is
// replayed, so a call that throws does not leave its entry behind for the next run.
void BaseAnalyticsManager::SubmitQueuedObjects() {
    // One entry at a time: a replayed call may queue again (a service still not ready), and the
    // queue is then drained of it too, in order.
    if (!_UserId.empty()) SetUserId(_UserId);
    while (!_QueuedUserProperties.empty()) {
        const auto property = std::move(_QueuedUserProperties.front());
        _QueuedUserProperties.pop_front();
        SetUserProperty(property);
    }
    while (!_QueuedEvents.empty()) {
        const QueuedEvent event = std::move(_QueuedEvents.front());
        _QueuedEvents.pop_front();
        LogEvent(event);
    }
    while (!_QueuedCustomKeys.empty()) {
        const auto key = std::move(_QueuedCustomKeys.front());
        _QueuedCustomKeys.pop_front();
        SetCustomKey(key);
    }
    while (!_QueuedCrashlyticsLogs.empty()) {
        const std::string message = std::move(_QueuedCrashlyticsLogs.front());
        _QueuedCrashlyticsLogs.pop_front();
        CrashlyticsLog(message);
    }
    while (!_QueuedCrashlyticsExceptions.empty()) {
        // Copying the exception_ptr shares ownership, so the exception outlives the removal of its
        // queue entry.
        const std::exception_ptr exception = _QueuedCrashlyticsExceptions.front();
        _QueuedCrashlyticsExceptions.pop_front();
        LogException(exception);
    }
}

const BaseAnalyticsManager::AttachedProperties* BaseAnalyticsManager::GetAttachedUserProperties(
    std::string_view eventName) {
    // An empty optional in the cache means the event was checked and has no properties, so a miss
    // is not searched again either.
    if (const auto cached = _UserPropertyTargetEventsCache.find(eventName);
        cached != _UserPropertyTargetEventsCache.end())
        return cached->second ? &*cached->second : nullptr;
    std::optional<AttachedProperties> attached;
    for (const auto& [name, config] : _UserPropertyConfigDict) {
        for (const std::string& pattern : config.targetEvents) {
            // The exact comparison comes first and spares the pattern match. There is no break
            // after a hit: a property "level" with the targets "shop_open" and "shop_*" is
            // attached twice to "shop_open", both times as "UP_level".
            if (eventName != pattern && !EventRate::CheckMatch(eventName, pattern)) continue;
            if (!attached) attached.emplace().reserve(1);
            attached->push_back({name, "UP_" + name});
        }
    }
    if (attached) attached->shrink_to_fit();
    // Elements of an unordered_map stay in place when it grows, so the returned pointer holds
    // until the cache is cleared.
    const auto stored = _UserPropertyTargetEventsCache.emplace(std::string(eventName), std::move(attached)).first;
    return stored->second ? &*stored->second : nullptr;
}

// A fixed milestone fires once its level is listed, a recurring one for every listed divisor:
// progress 10 with recurring levels 5 and 10 logs "level_recurred_5" and "level_recurred_10", each
// with level 10. "currentLevel" is set last, so the events above are logged before it takes the
// new value.
void BaseAnalyticsManager::LogUserMadeProgressEvent(int progress) {
    const Core::OstrelData& data = Core::OstrelData::Instance();
    const std::string reached = "level_reached_" + std::to_string(progress);
    if (Contains(data.AppsflyerProgressEventLevels, progress)) AppsFlyer::LogEvent(reached);
    if (Contains(data.FirebaseProgressEventLevels, progress)) LogEvent(reached);
    for (const int n : data.FirebaseRecurringProgressEventLevels)
        if (Divides(n, progress)) LogEvent("level_recurred_" + std::to_string(n), {EventParam("level", progress)});
    if (Contains(data.FacebookProgressEventLevels, progress)) FacebookSDK::LogEvent(reached);
    SetUserProperty("currentLevel", std::to_string(progress));
}

// ---- impressions

std::int32_t BaseAnalyticsManager::GetImpressionCount(Monetization::AdType adType) {
    // Builds the key as IncreaseImpressionCount does, so both meet on one counter only if that
    // method is given the text of AdTypeName.
    return PlayerPrefs::GetInt(ImpressionCountKey(Monetization::AdTypeName(adType)), 0);
}

std::int32_t BaseAnalyticsManager::IncreaseImpressionCount(std::string_view adTypeName) {
    const std::string key = ImpressionCountKey(adTypeName);
    // A missing counter reads as 0, so the first impression returns 1; the result includes the
    // current impression.
    const std::int32_t count = PlayerPrefs::GetInt(key, 0) + 1;
    PlayerPrefs::SetInt(key, count);
    return count;
}

// ---- listeners of sent events

void BaseAnalyticsManager::AddEventSentListener(const std::string& eventName, const EventSentListener& listener) {
    // The index operator creates an empty list for a name seen for the first time.
    _EventListeners[eventName].Add(listener);
}

void BaseAnalyticsManager::RemoveEventSentListener(const std::string& eventName, const EventSentListener& listener) {
    const auto found = _EventListeners.find(eventName);
    if (found == _EventListeners.end()) return;
    found->second.Remove(listener);
    // Dropping the empty list keeps the rule that a list found by EventSentListeners has at least
    // one listener. It also ends the life of that list, so a pointer to it must not be held across
    // a removal.
    if (found->second.IsEmpty()) _EventListeners.erase(found);
}

const Tools::Internal::ListenerList<const std::vector<EventParam>&>* BaseAnalyticsManager::EventSentListeners(
    std::string_view eventName) {
    const auto found = _EventListeners.find(eventName);
    return found != _EventListeners.end() ? &found->second : nullptr;
}

// Clears memory only: properties and impression counts in PlayerPrefs stay, and the next Init
// replays those properties. The three listeners are taken off their sources as well, because Init
// adds them again.
void BaseAnalyticsManager::ResetForTests() {
    _QueuedEvents.clear();
    _QueuedUserProperties.clear();
    _QueuedCustomKeys.clear();
    _QueuedCrashlyticsLogs.clear();
    _QueuedCrashlyticsExceptions.clear();
    _LastOstrelEvents.clear();
    _UserPropertyDict = Tools::JsonDictionary();
    _UserPropertyConfigDict.clear();
    _UserPropertyTargetEventsCache.clear();
    _UserId.clear();
    _EventListeners.clear();
    BaseRemoteConfigManager::OnFetchSucceeded.Remove(ConfigureListener());
    Core::UserIdentification::RemoveUserIDListener(UserIdListener());
    Core::UserData::RemoveProgressListener(ProgressListener());
}

}  // namespace Velmo::Ostrel::GameData::Internal
