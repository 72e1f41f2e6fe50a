#pragma once
// The remote-configuration service behind the RemoteConfigManager facade: the lookup order, the
// built-in defaults, the last-fetched cache, the fetch status and the listener lists. A concrete
// service (the vendor's adapter, or the placeholder) gives this run's fetched values.
//
// Lookup of a key (GetValue): the admin panel's overrides (key + "_adv", then the key); while the
// fetch status is true the service's values (key + "_adv", then the key); otherwise the
// last-fetched cache (key + "_adv", then the key); then the built-in defaults, with the warning
// "Couldn't find specified key, returning default value for : " + key under "DATA" when the cache
// has neither. An empty value from the service or the cache counts as none there. A key + "_adv"
// value found first gives the variant it chooses (OstrelConditionedParam.h), which may be none; one
// that is no conditioned value counts as absent, with a warning. An error while asking the service
// or the cache logs "Firebase failed to initialize, returning default value for: " + key and takes
// the defaults. Nothing is kept per key: every call looks the key up anew (and reads and tests a
// conditioned value anew), and a plain lookup whose value is found allocates only the text it
// returns.
//
// Record text (the cache, the defaults resource, the admin panel's stored overrides): records of
// key, U+222B and value, joined by line feeds. A value may hold line feeds but not U+222B; a key
// may hold neither.
//
// Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/task/Routine.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/gamedata/internal/RemoteConfigsDefaultCondition.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseRemoteConfigManager : public Core::Internal::ReflectedObject {
public:
    // Text keys looked up by any text without making a std::string of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using ValueMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
    using ConditionMap = std::unordered_map<std::string, RemoteConfigsDefaultCondition, TextHash, std::equal_to<>>;

    static constexpr std::string_view FETCH_PERIOD_KEY = "OST_rc_fetch_interval";
    static constexpr std::string_view LAST_SUCCESSFUL_FETCH_VERSION = "OST.LastSuccessfulFetchVersion";
    static constexpr float TIMEOUT_DURATION_SEC = 60.0f;
    static constexpr std::string_view ADVANCED_CONFIG_POSTFIX = "_adv";
    static constexpr std::string_view LAST_FETCHED_KEY = "OST.RemoteConfig.LastFetched";
    static constexpr std::string_view CONDITIONS_RESOURCE = "OstrelRemoteConfigConditions";
    static constexpr std::string_view DEFAULTS_RESOURCE = "OstrelRemoteDefaults";
    // U+222B, in UTF-8.
    static constexpr std::string_view KEY_VALUE_SEPARATOR = "\xE2\x88\xAB";
    static constexpr char CONFIG_SEPARATOR = '\n';

    // Called with whether the fetch succeeded, at every announced fetch result.
    static inline Tools::Internal::ListenerList<bool> OnFetchCompleted;
    // Called at every announced successful fetch.
    static inline Tools::Internal::ListenerList<> OnFetchSucceeded;
    // Called after every successful periodic refetch.
    static inline Tools::Internal::ListenerList<> OnPeriodicFetchSucceeded;

    // No listener and no value kept: a fresh process's state (tests run many in one process).
    static void ResetForTests();

    // Starts the first fetch.
    virtual void Init() = 0;
    virtual void Fetch() = 0;
    // The service's value of the key in this run; the empty text when it has none.
    virtual std::string GetValueInternal(std::string_view key) = 0;
    // The service's values as record text.
    virtual std::string SerializeLastFetchedValues() = 0;
    // The host's pause listener: true when the app goes to the background, false when it is back.
    virtual void PeriodicFetch(bool status) = 0;

    // None until the service reports its first fetch result; then whether a fetch succeeded with
    // at least one non-empty value.
    std::optional<bool> FetchStatus() const { return _FetchStatus; }
    // The service sets it when a fetch ends.
    void SetFetchStatus(std::optional<bool> status) { _FetchStatus = status; }

    // The splash phase's step: the conditions, the defaults, then the cache. A load that fails
    // raises and keeps its map as it was; the loads after it do not run.
    void EarlyInit();
    // One frame, then once the status is known: the service's values become the cache and the
    // result is announced. Run on the SDK's routine manager.
    Platform::Routine WaitForFetch();
    // OnFetchSucceeded when the status is true, then OnFetchCompleted with it; each listener isolated.
    void InvokeCallbacks();
    // OnPeriodicFetchSucceeded when the status is true.
    void InvokePeriodicFetchCallbacks();

    // The resource "OstrelRemoteConfigConditions", a JSON array of objects with "name" and
    // "expression": none when it does not exist; conditions read before a malformed element stay.
    static void LoadConditions();
    // The record text of the resource "OstrelRemoteDefaults", which must exist.
    static void LoadDefaults();
    // The record text of the preference "OST.RemoteConfig.LastFetched".
    static void LoadLastFetchedValues();

    // The key's value by the lookup order; none when no place has it.
    std::optional<std::string> GetValue(std::string_view key);
    // The key's built-in default, resolved; none when there is none or when its entry is a
    // malformed conditional default (logged under "DATA").
    static std::optional<std::string> GetDefaultValue(std::string_view key);
    // A raw default resolved: a conditional default (an object with "defaultValue") gives the
    // "value" of the first of its "conditionalValues" whose name is a loaded condition that is met
    // (RemoteConfigsDefaultCondition.h), else the "value" of its "defaultValue"; any other text is
    // itself. Throws FormatException for a "defaultValue", or a chosen conditional value, that is
    // not an object with a "value".
    static std::optional<std::string> GetConditionalDefaultValue(std::string_view rawValue);

    // Record text to a map; empty text gives an empty map. Throws FormatException for a record
    // boundary without a line feed and ArgumentException for a repeated key.
    static ValueMap DeserializeValues(std::string_view recordedData);
    // Record text of (key, value) pairs, in their order. An entry the format cannot hold (U+222B in
    // its key or value, a line feed in its key) is left out with a warning under "DATA", so that the
    // others can be read back.
    template <typename Entries>
    static std::string SerializeValues(const Entries& entries) {
        std::string text;
        for (const auto& [key, value] : entries) AppendRecord(text, key, value);
        return text;
    }
    // Stores record text as the cache for the next run.
    static void SaveLastFetchedValues(std::string_view recordText);

    static const ValueMap& Defaults() { return _Defaults; }
    static const ValueMap& LastFetched() { return _LastFetched; }
    static const ConditionMap& Conditions() { return _Conditions; }

protected:
    BaseRemoteConfigManager() = default;

    std::optional<bool> _FetchStatus;

private:
    static void AppendRecord(std::string& text, std::string_view key, std::string_view value);
    // The variant a conditioned value chooses, into chosen (none when it chooses none); false when
    // the text holds no conditioned value (empty, or unreadable: then warned about), which counts
    // as absent.
    static bool ChooseConditionedVariant(std::string_view advancedKey, std::string_view conditionedValue,
                                         std::optional<std::string>& chosen);
    static bool DefaultVariant(std::string_view advancedKey, std::optional<std::string>& chosen);
    static bool CachedVariant(std::string_view advancedKey, std::optional<std::string>& chosen);

    static inline ValueMap _Defaults;
    static inline ValueMap _LastFetched;
    static inline ConditionMap _Conditions;
};

}  // namespace Velmo::Ostrel::GameData::Internal
