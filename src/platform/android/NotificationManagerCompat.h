#pragma once
// The Android support library's notification manager, "androidx.core.app.NotificationManagerCompat":
// static from(context) gives the app's manager, whose areNotificationsEnabled() tells whether the
// app may post notifications (notifications/NotificationCenter.h).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class NotificationManagerCompat {
public:
    static constexpr std::string_view ClassName = "androidx.core.app.NotificationManagerCompat";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
