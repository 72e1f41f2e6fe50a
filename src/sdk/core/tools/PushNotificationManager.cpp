#include "sdk/core/tools/PushNotificationManager.h"

#include "sdk/core/tools/PushNotificationManagerPlaceholder.h"

namespace Velmo::Ostrel::Tools {

Internal::BasePushNotificationManager& PushNotificationManager::Instance() {
    static PushNotificationManagerPlaceholder service;
    return service;
}

}  // namespace Velmo::Ostrel::Tools
