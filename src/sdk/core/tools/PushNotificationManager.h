#pragma once
// Remote push messages through the messaging service of the analytics vendor, one service object
// made on first use: the vendor's adapter (FirebasePushNotificationManager) when the vendor's
// messaging type and the adapter are in the build and DeveloperData.PushNotificationsActive is on,
// else PushNotificationManagerPlaceholder; a class that is no push-messaging service leaves the
// facade with none, and every call then does nothing. The analytics vendor's start-up calls Init.
// Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/tools/internal/BasePushNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class PushNotificationManager {
public:
    using MessageListener = Internal::BasePushNotificationManager::MessageListener;

    // The vendor's messaging entry type (the simulated analytics vendor's messaging stands for it)
    // and the adapter, by the names the facade looks them up with.
    static constexpr std::string_view VendorTypeName = "Firebase.Messaging.FirebaseMessaging";
    static constexpr std::string_view VendorModule = "Firebase.Messaging";
    static constexpr std::string_view AdapterTypeName = "Velmo.Ostrel.Tools.Internal.FirebasePushNotificationManager";
    static constexpr std::string_view AdapterModule = "Ostrel.Data.Core";

    PushNotificationManager() = delete;

    // The service, or nullptr when the build's class is no push-messaging service.
    static Internal::BasePushNotificationManager* Instance();
    static void Init();
    static void AddNotificationListener(const MessageListener& callback);
    static void RemoveNotificationListener(const MessageListener& callback);
    static void SubscribeToTopic(const std::string& topic);
    static void UnsubscribeFromTopic(const std::string& topic);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static inline std::unique_ptr<Internal::BasePushNotificationManager> _instance;
    static inline bool _made = false;
};

}  // namespace Velmo::Ostrel::Tools
