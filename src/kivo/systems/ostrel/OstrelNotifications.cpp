/*
 * Hands notification requests to the SDK's static manager and keeps no list of them, so the caller
 * must hold on to the returned id to cancel later.
 */
#include "kivo/systems/ostrel/OstrelNotifications.h"

#include "sdk/core/tools/NotificationManager.h"

namespace Kivo::Systems::Ostrel {

using Velmo::Ostrel::Tools::NotificationManager;

int OstrelNotifications::CreateSingleNotification(const std::string& title, const std::string& text,
                                                  const Platform::DateTime& fireTime, const std::string& reason,
                                                  const Platform::Texture2D* bigPicture) {
    // The picture pointer is passed on unchecked, null included.
    return NotificationManager::CreateSingleNotification(title, text, fireTime, reason, bigPicture);
}

void OstrelNotifications::CancelNotification(int notificationId) {
    NotificationManager::CancelNotification(notificationId);
}

}  // namespace Kivo::Systems::Ostrel
