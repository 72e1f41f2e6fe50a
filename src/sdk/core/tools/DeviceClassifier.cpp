/*
 * Holds the single classifier object in a function-local slot, so the slot is built at the first
 * call, not during static initialization.
 */
#include "sdk/core/tools/DeviceClassifier.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<BaseDeviceClassifier>& Slot() {
    static Core::Internal::ServiceSlot<BaseDeviceClassifier> slot;
    return slot;
}
}  // namespace

BaseDeviceClassifier& DeviceClassifier::Instance() { return Slot().Get(); }

void DeviceClassifier::ResetForTests() { Slot().Reset(); }

}  // namespace Velmo::Ostrel::Tools
