#pragma once
// One notification as the device's notifications package takes it: texts, icons (resource names
// of the app), the local time it fires at, the app's own data that comes back when it is received
// or opened (the intent data), an optional big picture (a PNG file) and, for a repeating one, the
// days between two firings.

#include <optional>
#include <string>

#include "platform/lang/DateTime.h"

namespace Platform::Notifications {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    std::string intentData;
    std::optional<std::string> bigPicture;
    std::optional<int> repeatDays;
};

// A notification the device knows: its id, its channel and the notification.
struct DeliveredNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

}  // namespace Platform::Notifications
