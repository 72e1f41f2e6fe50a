#pragma once
// Push messaging where the vendor's messaging SDK is not in the build: nothing starts.

#include "sdk/core/tools/internal/BasePushNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class PushNotificationManagerPlaceholder : public Internal::BasePushNotificationManager {
public:
    void Init() override {}
};

}  // namespace Velmo::Ostrel::Tools
