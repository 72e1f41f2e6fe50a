#include "sdk/gamedata/Analytics.h"

#include <memory>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"

namespace Velmo::Ostrel::GameData {

namespace {
std::unique_ptr<Internal::BaseAnalyticsManager> ChooseService() {
    using Data::FirebaseAnalyticsManager;
    auto service = Core::Internal::ReflectionHelper::CreateVendorAdapter<Internal::BaseAnalyticsManager,
                                                                         AnalyticsManagerPlaceholder>(
        FirebaseAnalyticsManager::VendorType(), FirebaseAnalyticsManager::AdapterType());
    if (!service) throw Platform::NullReferenceException("The analytics service of this build is not one.");
    return service;
}
}  // namespace

Internal::BaseAnalyticsManager& Analytics::Instance() {
    // Kept for the life of the process: failures may be reported until it ends.
    static Internal::BaseAnalyticsManager* const service = ChooseService().release();
    return *service;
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

}  // namespace Velmo::Ostrel::GameData
