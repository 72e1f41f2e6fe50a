#pragma once
// Remote push messages through the analytics vendor's messaging service, one service object made
// on first use. Built so far: the start, which the analytics vendor's start-up calls; this build
// has no messaging SDK, so the service is PushNotificationManagerPlaceholder. The vendor's adapter,
// topics and message listeners come with push messaging. Main thread.

#include "sdk/core/tools/internal/BasePushNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class PushNotificationManager {
public:
    PushNotificationManager() = delete;

    static Internal::BasePushNotificationManager& Instance();
    static void Init() { Instance().Init(); }
};

}  // namespace Velmo::Ostrel::Tools
