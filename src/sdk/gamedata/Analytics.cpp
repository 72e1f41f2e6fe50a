#include "sdk/gamedata/Analytics.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"

namespace Velmo::Ostrel::GameData {

namespace {
std::vector<EventParam> WithExtras(std::vector<EventParam> parameters, const std::vector<EventParam>& extras) {
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    return parameters;
}

std::unique_ptr<Internal::BaseAnalyticsManager> ChooseService() {
    using Data::FirebaseAnalyticsManager;
    auto service = Core::Internal::ReflectionHelper::CreateVendorAdapter<Internal::BaseAnalyticsManager,
                                                                         AnalyticsManagerPlaceholder>(
        FirebaseAnalyticsManager::VendorType(), FirebaseAnalyticsManager::AdapterType());
    if (!service) throw Platform::NullReferenceException("The analytics service of this build is not one.");
    return service;
}

// Kept for the life of the process (failures may be reported until it ends, from any thread).
std::atomic<Internal::BaseAnalyticsManager*> service{nullptr};
std::mutex creation;
}  // namespace

Internal::BaseAnalyticsManager& Analytics::Instance() {
    if (Internal::BaseAnalyticsManager* made = service.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(creation);
    if (Internal::BaseAnalyticsManager* made = service.load(std::memory_order_acquire)) return *made;
    Internal::BaseAnalyticsManager* chosen = ChooseService().release();
    service.store(chosen, std::memory_order_release);
    return *chosen;
}

void Analytics::ResetForTests() {
    {
        std::lock_guard lock(creation);
        delete service.exchange(nullptr, std::memory_order_acq_rel);
    }
    Internal::BaseAnalyticsManager::ResetForTests();
}

void Analytics::Init() { Instance().Init(); }
void Analytics::LogEvent(const std::string& eventName) { Instance().LogEvent(eventName); }
void Analytics::LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) {
    Instance().LogEvent(eventName, parameters);
}
void Analytics::LogException(std::exception_ptr exception) { Instance().LogException(exception); }
void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    Instance().SetUserProperty(name, value);
}
void Analytics::SetUserProperty(const std::string& name, std::int64_t value) {
    Instance().SetUserProperty(name, std::to_string(value));
}
void Analytics::SetCustomKey(const std::string& key, const std::string& value) { Instance().SetCustomKey(key, value); }
void Analytics::CrashlyticsLog(const std::string& message) { Instance().CrashlyticsLog(message); }
void Analytics::SubmitQueuedObjects() { Instance().SubmitQueuedObjects(); }

void Analytics::LogLevelStartEvent(const std::string& mode, int levelId, const std::vector<EventParam>& extraParams) {
    LogEvent("level_start", WithExtras({{"mode", mode}, {"id", levelId}}, extraParams));
}

void Analytics::LogLevelEndEvent(const std::string& mode, int levelId, bool success, float duration,
                                 const std::vector<EventParam>& extraParams) {
    LogEvent("level_advanced",
             WithExtras({{"mode", mode}, {"id", levelId}, {"status", success ? 1 : -1}, {"dur", duration}}, extraParams));
}

void Analytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                           int finalValue, const std::string& reason,
                                           const std::vector<EventParam>& extraParams) {
    LogEvent("game_currency_change", WithExtras({{"screen", screen},
                                                 {"cur", currency},
                                                 {"value", diffValue},
                                                 {"final", finalValue},
                                                 {"reason", reason}},
                                                extraParams));
}

void Analytics::LogUserIdSetEvent(const std::string& id, const std::string& source) {
    LogEvent("user_id_set", {{"id", id}, {"source", source}});
}

void Analytics::LogUserIdAttemptEvent(int status, const std::string& type) {
    LogEvent("user_id_attempt", {{"result", status}, {"type", type}});
}

}  // namespace Velmo::Ostrel::GameData
