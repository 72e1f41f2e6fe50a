/*
 * Keeps the gallery service in a slot built inside a function, at the first call, so no static
 * initialization order matters.
 */
#include "sdk/core/tools/NativeGallery.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<BaseNativeGallery>& Slot() {
    static Core::Internal::ServiceSlot<BaseNativeGallery> slot;
    return slot;
}
}  // namespace

BaseNativeGallery& NativeGallery::Instance() { return Slot().Get(); }

void NativeGallery::ResetForTests() { Slot().Reset(); }

}  // namespace Velmo::Ostrel::Tools
