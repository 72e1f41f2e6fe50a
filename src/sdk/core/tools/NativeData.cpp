#include "sdk/core/tools/NativeData.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

Core::Internal::BaseNativeData& NativeData::Instance() {
    static Core::Internal::ServiceSlot<Core::Internal::BaseNativeData> slot;
    return slot.Get();
}

}  // namespace Velmo::Ostrel::Tools
