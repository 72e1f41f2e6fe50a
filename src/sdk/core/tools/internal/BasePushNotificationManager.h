#pragma once
// The push-messaging service behind PushNotificationManager. Built so far: the start; topics and
// the message listeners come with push messaging.

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools::Internal {

class BasePushNotificationManager : public Core::Internal::ReflectedObject {
public:
    virtual void Init() = 0;

protected:
    BasePushNotificationManager() = default;
};

}  // namespace Velmo::Ostrel::Tools::Internal
