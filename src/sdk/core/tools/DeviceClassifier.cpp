#include "sdk/core/tools/DeviceClassifier.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

BaseDeviceClassifier& DeviceClassifier::Instance() {
    static Core::Internal::ServiceSlot<BaseDeviceClassifier> slot;
    return slot.Get();
}

}  // namespace Velmo::Ostrel::Tools
