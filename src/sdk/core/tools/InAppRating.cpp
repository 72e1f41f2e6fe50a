/*
 * Holds the single review service in a function-local slot, which Instance reads and ResetForTests
 * empties for the next use.
 */
#include "sdk/core/tools/InAppRating.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<BaseInAppRating>& Slot() {
    static Core::Internal::ServiceSlot<BaseInAppRating> slot;
    return slot;
}
}  // namespace

BaseInAppRating& InAppRating::Instance() { return Slot().Get(); }

void InAppRating::ResetForTests() { Slot().Reset(); }

}  // namespace Velmo::Ostrel::Tools
