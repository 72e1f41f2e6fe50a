#pragma once
// The analytics service behind the Analytics facade, and what does not depend on its vendor: the
// queues of calls made before the vendor is ready and their replay, the user-property values of
// the run with their store "OST.UserProperties", the remote user-property settings
// ("OST_user_property_configs") and the properties they attach to events, the crash reporter's
// keys of the last three SDK steps, the listeners of sent events and the impression counters
// "OST.ImpressionCount." + the ad type's name.
//
// This state belongs to the process, shared by every instance and by calls made before the
// service exists. A concrete service queues slots 2 to 8 while its vendor is not ready (the user
// id is kept, only the last one) and calls SubmitQueuedObjects once it is, which replays in this
// order: the user id, the user properties, the events, the custom keys, the log lines, the
// exceptions.
//
// Main thread only (the facade brings other threads' calls there).

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/internal/UserPropertyConfig.h"
#include "sdk/monetization/AdType.h"
#include "sdk/tools/JsonDictionary.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseAnalyticsManager : public Core::Internal::ReflectedObject {
public:
    static constexpr std::string_view USER_PROPERTIES_KEY = "OST.UserProperties";
    static constexpr std::string_view IMPRESSION_COUNT_PREFIX = "OST.ImpressionCount.";
    static constexpr std::string_view LAST_OSTREL_EVENT_KEY = "last_ostrel_event";

    using EventSentListener = Tools::Internal::Listener<const std::vector<EventParam>&>;
    using QueuedEvent = std::pair<std::string, std::optional<std::vector<EventParam>>>;
    // A property attached to events: its name and the event parameter it rides as ("UP_" + name).
    struct AttachedProperty {
        std::string name;
        std::string parameter;
    };
    using AttachedProperties = std::vector<AttachedProperty>;

    // ---- slots

    virtual void InitInternal() = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void CrashlyticsLog(const std::string& message) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) = 0;
    virtual std::string GetServiceLog() = 0;
    virtual std::string GetAppId() = 0;
    virtual void LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                             const std::string& localCurrency, float usdRevenue, std::int32_t purchaseCount) = 0;
    virtual void LogAdImpressionEvent(const std::string& platform, const std::string& source,
                                      const std::string& adUnitName, const std::string& format,
                                      std::optional<double> value, const std::string& currency) = 0;

    // ---- what every service shares

    // The early start-up step: the user-property settings (read now and at every successful
    // fetch), the stored properties replayed, the user-id and progress listeners, InitInternal.
    void Init();
    // Integers as decimal text, doubles as invariant text.
    void SetUserProperty(const std::string& name, std::int64_t value);
    void SetUserProperty(const std::string& name, double value);
    void SetUserProperty(const std::pair<std::string, std::string>& property);
    // The value known in this run; null until the vendor is ready and the property set.
    static const std::string* GetUserProperty(std::string_view name);
    // "last_ostrel_event" goes to SetLastOstrelEvents; any other key to slot 4.
    void SetCustomKey(const std::pair<std::string, std::string>& pair);
    // Keeps the last three steps and sets "last_ostrel_event_" + 1 (newest), 2, 3.
    void SetLastOstrelEvents(const std::string& newEvent);
    // Slot 8 with the parameters when there are any, else slot 7.
    void LogEvent(const QueuedEvent& event);
    void SubmitQueuedObjects();
    // The progress milestones for attribution, analytics and the social network, then the user
    // property "currentLevel".
    void LogUserMadeProgressEvent(int progress);

    // The properties that ride along with the event: for each setting in its order, once per
    // target that is the name or a "*" pattern it matches. Worked out once per event name and
    // run; null when none.
    static const AttachedProperties* GetAttachedUserProperties(std::string_view eventName);
    // Reads "OST_user_property_configs"; missing or unreadable gives no settings.
    static void ConfigureUserProperties();
    static const UserPropertyConfig* FindUserPropertyConfig(std::string_view name);
    // "OST.UserProperties" as (name, value) in stored order; nothing when absent or unreadable.
    static std::vector<std::pair<std::string, std::string>> GetSavedUserProperties();
    static void SaveUserProperties(const Tools::JsonDictionary& propertyDict);

    static std::int32_t GetImpressionCount(Monetization::AdType adType);
    // The stored count under the name plus one, stored and returned.
    static std::int32_t IncreaseImpressionCount(std::string_view adTypeName);

    // Removing the last listener of an event drops its entry.
    static void AddEventSentListener(const std::string& eventName, const EventSentListener& listener);
    static void RemoveEventSentListener(const std::string& eventName, const EventSentListener& listener);
    // The listeners of sent events of that name; null when none.
    static const Tools::Internal::ListenerList<const std::vector<EventParam>&>* EventSentListeners(
        std::string_view eventName);

    bool IsInitialized() const { return _isInitializedInternal; }

    // Called with a property's name each time a ready service accepts a value for it.
    Tools::Internal::ListenerList<std::string> OnUserPropertyChanged;

    // The process-wide state as a fresh process has it (tests that share one process).
    static void ResetForTests();

protected:
    BaseAnalyticsManager() = default;

    static const Tools::Internal::Action& ConfigureListener();
    static const Tools::Internal::Listener<std::string, bool>& UserIdListener();
    static const Tools::Internal::Listener<int>& ProgressListener();

    // Text keys looked up by any text without making a std::string of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    template <typename Value>
    using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

    static inline std::deque<QueuedEvent> _QueuedEvents;
    static inline std::deque<std::pair<std::string, std::string>> _QueuedUserProperties;
    static inline std::deque<std::pair<std::string, std::string>> _QueuedCustomKeys;
    static inline std::deque<std::string> _QueuedCrashlyticsLogs;
    static inline std::deque<std::exception_ptr> _QueuedCrashlyticsExceptions;
    static inline std::deque<std::string> _LastOstrelEvents;
    // Names to value texts, in the order they were first set.
    static inline Tools::JsonDictionary _UserPropertyDict;
    // In the order of the remote object.
    static inline std::vector<std::pair<std::string, UserPropertyConfig>> _UserPropertyConfigDict;
    static inline TextMap<std::optional<AttachedProperties>> _UserPropertyTargetEventsCache;
    static inline std::string _UserId;
    static inline TextMap<Tools::Internal::ListenerList<const std::vector<EventParam>&>> _EventListeners;

    bool _isInitializedInternal = false;
};

}  // namespace Velmo::Ostrel::GameData::Internal
