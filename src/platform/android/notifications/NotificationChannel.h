#pragma once
// A notification channel of the device's notifications package: its id and the look and sound of
// the notifications sent on it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Notifications {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::optional<std::string> group;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    // Milliseconds: off, on, off, on, ...
    std::vector<std::int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

}  // namespace Platform::Notifications
