/*
 * Turns remotely configured text into typed values, falling back to the caller's default when a
 * key has no value. Instance chooses one service for the process on first use; the getters, the
 * status query and the fetch listeners all go through it, so whichever runs first creates it.
 * Fetch listeners branch on the fetch status and are kept in static lists of
 * BaseRemoteConfigManager, while periodic listeners reach their list without consulting the
 * service. The JSON getters share one reading path, which comes back to ReportNullJson when a
 * value deserializes to nothing.
 */
#include "sdk/gamedata/RemoteConfigManager.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/lang/NumberParse.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/data/FirebaseRemoteConfigManager.h"
#include "sdk/gamedata/data/RemoteConfigManagerPlaceholder.h"
#include "sdk/tools/NumberConversion.h"
#include "sdk/tools/WhiteSpace.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Internal::BaseRemoteConfigManager;
using Tools::Internal::Action;
using Tools::Internal::Listener;
using Tools::Internal::ListenerControlExtensions;

// The vendor's remote-configuration SDK and its adapter, by the names the build registers them
// under (Core::Internal::TypeRegistry).
std::unique_ptr<BaseRemoteConfigManager> ChooseService() {
    using Core::Internal::TypeRegistry;
    using Data::FirebaseRemoteConfigManager;
    auto service = Core::Internal::ReflectionHelper::CreateVendorAdapter<BaseRemoteConfigManager,
                                                                         Data::RemoteConfigManagerPlaceholder>(
        TypeRegistry::QualifiedName(FirebaseRemoteConfigManager::VendorTypeName,
                                    FirebaseRemoteConfigManager::VendorModule),
        TypeRegistry::QualifiedName(Platform::FullTypeName<FirebaseRemoteConfigManager>(),
                                    FirebaseRemoteConfigManager::Module));
    // Throwing here leaves Instance before it has stored a pointer, and the guard releases the
    // lock, so the next call tries the choice again.
    if (!service) throw Platform::NullReferenceException("The remote-configuration service of this build is not one.");
    return service;
}

// Kept for the life of the process: listeners and lookups may come until it ends.
std::atomic<BaseRemoteConfigManager*> service{nullptr};
// Serializes making and discarding the service; the usual lookup in Instance reads the atomic
// pointer without it.
std::mutex creation;

// A failed fetch counts as known: only an empty status is unknown. Asking may create the service,
// as FetchStatus goes through Instance.
bool IsUnknown() { return !RemoteConfigManager::FetchStatus().has_value(); }

// ASCII letters in either case; the words compared here are ASCII.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    // Only text is folded, so word must be given in lower case: "TRUE" matches "true", but "true"
    // would not match "TRUE".
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != word[i]) return false;
    }
    return true;
}
}  // namespace

// Double-checked creation: the acquire load pairs with the release store, so a caller that sees
// the pointer also sees the finished object. The second load is for a caller that waited on the
// lock while another made the service; without it a second service would replace the first.
BaseRemoteConfigManager& RemoteConfigManager::Instance() {
    if (BaseRemoteConfigManager* made = service.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(creation);
    if (BaseRemoteConfigManager* made = service.load(std::memory_order_acquire)) return *made;
    // The choice runs with the lock held and the mutex is not recursive, so nothing constructed
    // here may call Instance.
    BaseRemoteConfigManager* chosen = ChooseService().release();
    service.store(chosen, std::memory_order_release);
    return *chosen;
}

// References obtained earlier from Instance dangle after this. The service is destroyed under the
// lock, which is released before the base class clears its own state.
void RemoteConfigManager::ResetForTests() {
    {
        std::lock_guard lock(creation);
        delete service.exchange(nullptr, std::memory_order_acq_rel);
    }
    BaseRemoteConfigManager::ResetForTests();
}

std::string RemoteConfigManager::LastSuccessfulFetchVersion() {
    return Platform::PlayerPrefs::GetString(LAST_SUCCESSFUL_FETCH_VERSION, "");
}

std::string RemoteConfigManager::GetServiceLog() {
    const std::optional<bool> status = FetchStatus();
    const char* statusText = !status ? "" : *status ? "True" : "False";
    return std::string("fetch status: ") + statusText +
           "\nlast successful fetch version: " + LastSuccessfulFetchVersion();
}

// With a known status the listener runs before this call returns, so whatever it uses must be
// ready beforehand.
void RemoteConfigManager::AddFetchListener(const Listener<bool>& listener) {
    if (const std::optional<bool> status = FetchStatus())
        ListenerControlExtensions::SafeInvoke(listener, *status);
    else
        BaseRemoteConfigManager::OnFetchCompleted.Add(listener);
}

// Once the status is known this leaves the list untouched, so what a registered listener captures
// has to outlive later announcements.
void RemoteConfigManager::RemoveFetchListener(const Listener<bool>& listener) {
    if (IsUnknown()) BaseRemoteConfigManager::OnFetchCompleted.Remove(listener);
}

// Nothing is replayed here, unlike the bool overload; a caller that may come late has to ask
// FetchStatus itself.
void RemoteConfigManager::AddFetchListener(const Action& listener) {
    if (IsUnknown()) BaseRemoteConfigManager::OnFetchSucceeded.Add(listener);
}

void RemoteConfigManager::RemoveFetchListener(const Action& listener) {
    if (IsUnknown()) BaseRemoteConfigManager::OnFetchSucceeded.Remove(listener);
}

void RemoteConfigManager::AddPeriodicFetchListener(const Action& listener) {
    BaseRemoteConfigManager::OnPeriodicFetchSucceeded.Add(listener);
}

void RemoteConfigManager::RemovePeriodicFetchListener(const Action& listener) {
    BaseRemoteConfigManager::OnPeriodicFetchSucceeded.Remove(listener);
}

// The default covers only a missing key. A value that is present but not recognized gives false:
// "yes" with a default of true returns false.
bool RemoteConfigManager::GetBoolValue(std::string_view key, bool defaultValue) {
    const std::optional<std::string> value = Instance().GetValue(key);
    if (!value) return defaultValue;
    const std::string_view word = Tools::WhiteSpace::Trim(*value);
    return EqualsIgnoringCase(word, "true") || EqualsIgnoringCase(word, "on") || word == "1";
}

int RemoteConfigManager::GetIntValue(std::string_view key, int defaultValue) {
    const std::optional<std::string> value = Instance().GetValue(key);
    if (!value) return defaultValue;
    const std::optional<std::int64_t> read =
        Platform::NumberParse::TryParseInt64(*value, Platform::NumberStyles::Integer);
    // Parsing in 64 bits first lets an oversized number be told apart and rejected instead of
    // wrapping: "3000000000" parses, does not fit an int, and so gives defaultValue.
    if (!read) return defaultValue;
    return Tools::NumberConversion::Narrow<int>(*read).value_or(defaultValue);
}

float RemoteConfigManager::GetFloatValue(std::string_view key, float defaultValue) {
    const std::optional<std::string> value = Instance().GetValue(key);
    if (!value) return defaultValue;
    const std::optional<double> read = Platform::NumberParse::TryParseDouble(*value, Platform::NumberStyles::Any);
    return read ? Tools::NumberConversion::ToFloat(*read) : defaultValue;
}

std::string RemoteConfigManager::GetStringValue(std::string_view key, std::string_view defaultValue) {
    // Not const, unlike in the other getters, so that the move below really hands over the text
    // instead of copying it.
    std::optional<std::string> value = Instance().GetValue(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

Tools::JsonArray RemoteConfigManager::GetJsonArray(std::string_view key, Tools::JsonArray defaultValue) {
    return ReadJson("<GetJsonArray>", key, std::move(defaultValue), Tools::OstrelJson::BINDING_FLAGS);
}

Tools::JsonDictionary RemoteConfigManager::GetJsonDictionary(std::string_view key, Tools::JsonDictionary defaultValue) {
    return ReadJson("<GetJsonDictionary>", key, std::move(defaultValue), Tools::OstrelJson::BINDING_FLAGS);
}

// Called inside TryReadJson's try block, so an exception thrown here ends as a missing value. For
// the key "levels" holding "null" the line reads "<GetJsonArray> Deserialized value is null:
// levels: null".
void RemoteConfigManager::ReportNullJson(std::string_view getter, std::string_view key, std::string_view value) {
    std::string line;
    line.append(getter).append(" Deserialized value is null: ").append(key).append(": ").append(value);
    Analytics::CrashlyticsLog(line);
}

}  // namespace Velmo::Ostrel::GameData
