/*
 * Picks the push-messaging service once and forwards the facade's calls to it. Instance runs
 * Choose on first use and keeps the result in _instance; the other calls go through Instance and
 * skip their work when it returns null. _made and _instance change together, in Instance and
 * ResetForTests.
 */
#include "sdk/core/tools/PushNotificationManager.h"

#include "sdk/core/DeveloperData.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/PushNotificationManagerPlaceholder.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Internal::TypeRegistry;

// With the switch off, the vendor names are not looked up at all. The switch is read when the
// service is made, so a later change has no effect until ResetForTests.
std::unique_ptr<Internal::BasePushNotificationManager> Choose() {
    if (!Core::DeveloperData::Instance().PushNotificationsActive)
        return std::make_unique<PushNotificationManagerPlaceholder>();
    static const std::string vendor = TypeRegistry::QualifiedName(PushNotificationManager::VendorTypeName,
                                                                  PushNotificationManager::VendorModule);
    static const std::string adapter = TypeRegistry::QualifiedName(PushNotificationManager::AdapterTypeName,
                                                                   PushNotificationManager::AdapterModule);
    return Core::Internal::ReflectionHelper::CreateVendorAdapter<Internal::BasePushNotificationManager,
                                                                 PushNotificationManagerPlaceholder>(vendor, adapter);
}
}  // namespace

Internal::BasePushNotificationManager* PushNotificationManager::Instance() {
    // Null is a valid result of Choose, so a separate flag records that the choice was made;
    // testing _instance instead would repeat the lookup on every call.
    if (!_made) {
        _instance = Choose();
        _made = true;
    }
    return _instance.get();
}

void PushNotificationManager::Init() {
    if (auto* service = Instance()) service->Init();
}

void PushNotificationManager::AddNotificationListener(const MessageListener& callback) {
    if (auto* service = Instance()) service->AddPushNotificationListener(callback);
}

void PushNotificationManager::RemoveNotificationListener(const MessageListener& callback) {
    if (auto* service = Instance()) service->RemovePushNotificationListener(callback);
}

void PushNotificationManager::SubscribeToTopic(const std::string& topic) {
    if (auto* service = Instance()) service->Subscribe(topic);
}

void PushNotificationManager::UnsubscribeFromTopic(const std::string& topic) {
    if (auto* service = Instance()) service->Unsubscribe(topic);
}

void PushNotificationManager::ResetForTests() {
    _instance.reset();
    _made = false;
}

}  // namespace Velmo::Ostrel::Tools
