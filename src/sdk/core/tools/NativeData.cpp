/*
 * Holds the one device-facts service in a slot that is a function-local static, so the slot exists
 * from the first call on.
 */
#include "sdk/core/tools/NativeData.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<Core::Internal::BaseNativeData>& Slot() {
    static Core::Internal::ServiceSlot<Core::Internal::BaseNativeData> slot;
    return slot;
}
}  // namespace

Core::Internal::BaseNativeData& NativeData::Instance() { return Slot().Get(); }

void NativeData::ResetForTests() { Slot().Reset(); }

}  // namespace Velmo::Ostrel::Tools
