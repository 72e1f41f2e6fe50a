/*
 * Resolves configuration keys to text and converts record text to maps and back. EarlyInit fills
 * three maps shared by the process: conditions, defaults and the last cache. GetValue reads them
 * together with the admin panel's overrides and the service's own values. The fetch status links
 * lookup and fetching: WaitForFetch waits for it, stores the service's values for a later load and
 * tells the listeners, while GetValue asks the service only when it is true. Conditioned and plain
 * values share the same maps and are told apart by the key's postfix.
 */
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

#include <array>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/internal/OstrelConditionedParam.h"
#include "sdk/gamedata/internal/RemoteConfigText.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/WhiteSpace.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using Tools::JsonKind;
using Tools::JsonObject;
using Tools::Internal::ListenerControlExtensions;

// key + "_adv", on the stack for keys of usual length, so that a lookup allocates nothing for it.
class AdvancedKey {
public:
    // With the 4 characters of the postfix, a key of up to 92 bytes fits the 96-byte buffer; a
    // longer one goes to the heap string. The buffer is not null-terminated, so the text is to be
    // read only through View.
    explicit AdvancedKey(std::string_view key) {
        constexpr std::string_view postfix = BaseRemoteConfigManager::ADVANCED_CONFIG_POSTFIX;
        const std::size_t size = key.size() + postfix.size();
        if (size <= _inline.size()) {
            // An empty view may hold a null pointer, which memcpy must not be given even for zero
            // bytes.
            if (!key.empty()) std::memcpy(_inline.data(), key.data(), key.size());
            std::memcpy(_inline.data() + key.size(), postfix.data(), postfix.size());
            _view = std::string_view(_inline.data(), size);
        } else {
            _heap.reserve(size);
            _heap.append(key).append(postfix);
            _view = _heap;
        }
    }
    // The view points into the object's own buffer or string, so a copied one would still refer to
    // the source.
    AdvancedKey(const AdvancedKey&) = delete;
    AdvancedKey& operator=(const AdvancedKey&) = delete;

    std::string_view View() const { return _view; }

private:
    std::array<char, 96> _inline;
    std::string _heap;
    std::string_view _view;
};

using RemoteConfigText::Warn;

std::string Joined(std::string_view first, std::string_view second) {
    std::string text;
    text.reserve(first.size() + second.size());
    text.append(first).append(second);
    return text;
}

// Only a text whose first character opens an object can read as one; and an object can have the
// member "defaultValue" only when the text spells it out or holds an escape. This keeps plain
// defaults clear of the reader.
bool MayBeConditionalDefault(std::string_view rawValue) {
    const std::string_view trimmed = Tools::WhiteSpace::Trim(rawValue);
    if (trimmed.empty() || trimmed.front() != '{') return false;
    return trimmed.find("defaultValue") != std::string_view::npos || trimmed.find('\\') != std::string_view::npos;
}

// The "value" member of a default's object, as text; none for a null value. Throws FormatException
// with the message when there is no such member.
std::optional<std::string> ValueOf(const JsonObject& holder, const char* message) {
    // A holder of another kind is treated like an object without the member, so both end in the
    // same exception.
    const JsonObject* value = holder.Kind() == JsonKind::Object ? holder.DictValue().Find("value") : nullptr;
    if (!value) throw Platform::FormatException(message);
    if (value->IsEmpty()) return std::nullopt;
    return value->StringValue();
}

void AddRecord(BaseRemoteConfigManager::ValueMap& values, std::string_view key, std::string_view value) {
    if (!values.emplace(std::string(key), std::string(value)).second)
        throw Platform::ArgumentException("An item with the same key has already been added. Key: " + std::string(key));
}
}  // namespace

void BaseRemoteConfigManager::EarlyInit() {
    LoadConditions();
    LoadDefaults();
    LoadLastFetchedValues();
}

void BaseRemoteConfigManager::LoadConditions() {
    // Emptied first, so a missing resource leaves no conditions from an earlier load. The loop
    // then fills the shared map directly, which is why elements read before a malformed one
    // remain.
    _Conditions = ConditionMap();
    const std::optional<std::string> text = Platform::Resources::LoadText(CONDITIONS_RESOURCE);
    if (!text) return;
    const JsonObject conditions = Tools::OstrelJson::Deserialize(Tools::WhiteSpace::Trim(*text));
    if (conditions.Kind() != JsonKind::Array)
        throw Platform::FormatException("The remote-config conditions are not a JSON array.");
    for (const JsonObject& condition : conditions.ArrayValue()) {
        const JsonObject* name = condition.DictValue().Find("name");
        const JsonObject* expression = condition.DictValue().Find("expression");
        if (!name || !expression)
            throw Platform::KeyNotFoundException(
                "A remote-config condition is not an object with a name and an expression.");
        std::string conditionName = name->StringValue();
        // When two conditions have the same name, the later one replaces the earlier.
        _Conditions.insert_or_assign(conditionName,
                                     RemoteConfigsDefaultCondition(conditionName, expression->StringValue()));
    }
}

void BaseRemoteConfigManager::LoadDefaults() {
    const std::optional<std::string> text = Platform::Resources::LoadText(DEFAULTS_RESOURCE);
    if (!text) throw Platform::NullReferenceException("The text resource \"OstrelRemoteDefaults\" does not exist.");
    // Trimming here turns a resource of white space only into empty text and so into an empty map;
    // otherwise it would pass the empty check in DeserializeValues and give a record with an empty
    // key. The map is built whole before the assignment, so an exception leaves the former
    // defaults in place.
    _Defaults = DeserializeValues(Tools::WhiteSpace::Trim(*text));
}

void BaseRemoteConfigManager::LoadLastFetchedValues() {
    _LastFetched = DeserializeValues(Platform::PlayerPrefs::GetString(LAST_FETCHED_KEY, ""));
}

Platform::Routine BaseRemoteConfigManager::WaitForFetch() {
    // Yields once before the first test, so listeners are not called in the starting frame even
    // when the status is already known.
    co_yield nullptr;
    while (!_FetchStatus.has_value()) co_yield nullptr;
    // Stored before the listeners run. Only the preference changes: _LastFetched keeps what was
    // loaded until LoadLastFetchedValues runs again.
    SaveLastFetchedValues(SerializeLastFetchedValues());
    InvokeCallbacks();
}

void BaseRemoteConfigManager::InvokeCallbacks() {
    // Read once, so both lists are told the same result even if a listener changes the status. A
    // status of none counts as not succeeded.
    const bool succeeded = _FetchStatus == true;
    if (succeeded) ListenerControlExtensions::SafeInvoke(OnFetchSucceeded);
    ListenerControlExtensions::SafeInvoke(OnFetchCompleted, succeeded);
}

void BaseRemoteConfigManager::InvokePeriodicFetchCallbacks() {
    if (_FetchStatus == true) ListenerControlExtensions::SafeInvoke(OnPeriodicFetchSucceeded);
}

std::optional<std::string> BaseRemoteConfigManager::GetValue(std::string_view key) {
    // The view adv points into this object, which therefore has to live as long as the lookups
    // below.
    const AdvancedKey advancedKey(key);
    const std::string_view adv = advancedKey.View();
    std::optional<std::string> variant;

    const auto& overrides = Admin::RemoteConfigPanel::ModifiedParametersDict;
    // An override that is no conditioned value falls through to the override of the plain key.
    if (const auto found = overrides.find(adv); found != overrides.end())
        if (ChooseConditionedVariant(adv, found->second, variant)) return variant;
    // Returned as it stands, even when empty, unlike an empty text from the service or the cache.
    if (const auto found = overrides.find(key); found != overrides.end()) return found->second;

    std::string plain;
    try {
        if (_FetchStatus == true) {
            // True means that a conditioned value was read, not that it chose something: a variant
            // of none is returned too and ends the lookup.
            if (ChooseConditionedVariant(adv, GetValueInternal(adv), variant)) return variant;
            plain = GetValueInternal(key);
        } else if (CachedVariant(adv, variant)) {
            return variant;
        } else if (const auto cached = _LastFetched.find(key); cached != _LastFetched.end()) {
            // An empty cached text gives no warning here; it leaves plain empty and ends at the
            // key's plain default below.
            plain = cached->second;
        } else {
            Warn([&] { return Joined("Couldn't find specified key, returning default value for : ", key); });
            // The conditioned default is tried on this path and in the handler below, the two that
            // warn; the others go straight to the plain default.
            if (DefaultVariant(adv, variant)) return variant;
        }
    } catch (...) {
        Warn([&] { return Joined("Firebase failed to initialize, returning default value for: ", key); });
        if (DefaultVariant(adv, variant)) return variant;
    }
    // Every path that chose no variant meets here. For example, when the service gives empty texts
    // for both keys, the result is GetDefaultValue(key).
    if (!plain.empty()) return plain;
    return GetDefaultValue(key);
}

std::optional<std::string> BaseRemoteConfigManager::GetDefaultValue(std::string_view key) {
    const auto found = _Defaults.find(key);
    if (found == _Defaults.end()) return std::nullopt;
    try {
        return GetConditionalDefaultValue(found->second);
    } catch (...) {
        // One malformed entry must not break every getter that reads it: it counts as absent.
        Warn([&] {
            return "The default value of " + std::string(key) +
                   " is ignored: " + Platform::DescribeException(std::current_exception());
        });
        return std::nullopt;
    }
}

std::optional<std::string> BaseRemoteConfigManager::GetConditionalDefaultValue(std::string_view rawValue) {
    if (!MayBeConditionalDefault(rawValue)) return std::string(rawValue);
    JsonObject entry;
    try {
        entry = Tools::OstrelJson::Deserialize(rawValue);
    } catch (const Tools::JsonException&) {
        // Text that does not read has no "defaultValue" either.
        return std::string(rawValue);
    }
    const JsonObject* defaultValue = entry.DictValue().Find("defaultValue");
    if (!defaultValue) return std::string(rawValue);
    // Resolved before any condition is tested, so a malformed "defaultValue" throws even when a
    // condition would have been met.
    std::optional<std::string> resolved =
        ValueOf(*defaultValue, "Its \"defaultValue\" is not an object with a \"value\".");
    const JsonObject* conditionalValues = entry.DictValue().Find("conditionalValues");
    if (!conditionalValues) return resolved;
    // Conditions are tested anew at every lookup: a fresher location applies at once.
    for (const auto& [name, conditional] : conditionalValues->DictValue()) {
        const auto condition = _Conditions.find(name);
        // A name without a loaded condition is skipped, and the first met one ends the search:
        // with A unmet and B and C met, in that order, B's value is returned. If that value is
        // null the result is none, not the default's value.
        if (condition != _Conditions.end() && condition->second.IsConditionMet())
            return ValueOf(conditional, "A conditional value of the default has no \"value\".");
    }
    return resolved;
}

bool BaseRemoteConfigManager::ChooseConditionedVariant(std::string_view advancedKey, std::string_view conditionedValue,
                                                       std::optional<std::string>& chosen) {
    // Empty text is how the service says it has no value, so it is turned away before the reader
    // and without a warning.
    if (conditionedValue.empty()) return false;
    const std::optional<OstrelConditionedParam> param = OstrelConditionedParam::Read(advancedKey, conditionedValue);
    if (!param) return false;
    chosen = param->GetConditionedVariant();
    return true;
}

bool BaseRemoteConfigManager::DefaultVariant(std::string_view advancedKey, std::optional<std::string>& chosen) {
    // Kept in a local because ChooseConditionedVariant receives only a view of the text.
    const std::optional<std::string> conditioned = GetDefaultValue(advancedKey);
    return conditioned && ChooseConditionedVariant(advancedKey, *conditioned, chosen);
}

bool BaseRemoteConfigManager::CachedVariant(std::string_view advancedKey, std::optional<std::string>& chosen) {
    const auto cached = _LastFetched.find(advancedKey);
    return cached != _LastFetched.end() && ChooseConditionedVariant(advancedKey, cached->second, chosen);
}

// Scans from separator to separator, holding the key whose value comes next. With | for the
// separator, a|1, a line feed and b|2 go like this: the key is a, the part up to the next
// separator splits into the value 1 and the key b, and the rest, 2, is the value of b.
BaseRemoteConfigManager::ValueMap BaseRemoteConfigManager::DeserializeValues(std::string_view recordedData) {
    ValueMap values;
    if (recordedData.empty()) return values;
    // This also removes white space at the end of the last value, so such a value does not come
    // back exactly as it was saved.
    const std::string_view text = Tools::WhiteSpace::Trim(recordedData);
    std::size_t end = text.find(KEY_VALUE_SEPARATOR);
    if (end == std::string_view::npos) {
        // Without a separator the whole text is both the key and the value.
        AddRecord(values, text, text);
        return values;
    }
    std::string_view key = text.substr(0, end);
    for (;;) {
        const std::size_t start = end + KEY_VALUE_SEPARATOR.size();
        end = text.find(KEY_VALUE_SEPARATOR, start);
        if (end == std::string_view::npos) {
            AddRecord(values, key, text.substr(start));
            return values;
        }
        // Each part between two separators is a value, its last line feed, and the next key.
        const std::string_view part = text.substr(start, end - start);
        // Two separators in a row leave the key unchanged, so a||1 gives a the value 1.
        if (part.empty()) continue;
        // The last line feed is the boundary because a value may contain line feeds and a key may
        // not: x, y and b on three lines give the value x and y, and the key b.
        const std::size_t lineFeed = part.rfind(CONFIG_SEPARATOR);
        if (lineFeed == std::string_view::npos)
            throw Platform::FormatException("A record of the record text does not end with a line feed: " +
                                            std::string(part));
        AddRecord(values, key, part.substr(0, lineFeed));
        key = part.substr(lineFeed + 1);
    }
}

void BaseRemoteConfigManager::AppendRecord(std::string& text, std::string_view key, std::string_view value) {
    // A line feed in a key would make the reader cut the key there and add its front to the
    // previous value; a separator in either text would shift the record boundaries. Line feeds in
    // the value are harmless and pass.
    if (key.find(KEY_VALUE_SEPARATOR) != std::string_view::npos ||
        key.find(CONFIG_SEPARATOR) != std::string_view::npos ||
        value.find(KEY_VALUE_SEPARATOR) != std::string_view::npos) {
        Warn([&] {
            return Joined("Left out of the remote config cache, a record separator is in its key or value: ", key);
        });
        return;
    }
    // Testing the text rather than a position keeps a line feed from leading when the first
    // entries were left out.
    if (!text.empty()) text += CONFIG_SEPARATOR;
    text.append(key).append(KEY_VALUE_SEPARATOR).append(value);
}

void BaseRemoteConfigManager::SaveLastFetchedValues(std::string_view recordText) {
    Platform::PlayerPrefs::SetString(LAST_FETCHED_KEY, recordText);
}

void BaseRemoteConfigManager::ResetForTests() {
    // Clears the shared lists and maps only; the fetch status belongs to each instance and stays,
    // as does the stored preference.
    OnFetchCompleted.Clear();
    OnFetchSucceeded.Clear();
    OnPeriodicFetchSucceeded.Clear();
    _Defaults.clear();
    _LastFetched.clear();
    _Conditions.clear();
}

}  // namespace Velmo::Ostrel::GameData::Internal
