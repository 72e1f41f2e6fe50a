#pragma once
// Push messaging where the vendor's messaging SDK or its adapter is not in the build, or the
// developer switch is off: nothing starts; listeners can be added and are never called.

#include "sdk/core/tools/internal/BasePushNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class PushNotificationManagerPlaceholder : public Internal::BasePushNotificationManager {
public:
    void Init() override {}
    void Subscribe(const std::string&) override {}
    void Unsubscribe(const std::string&) override {}
};

}  // namespace Velmo::Ostrel::Tools
