/*
 * Holds the locale service in one function-local slot, created at the first call, so Instance and
 * ResetForTests act on the same object.
 */
#include "sdk/core/tools/PreciseLocale.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<BasePreciseLocale>& Slot() {
    static Core::Internal::ServiceSlot<BasePreciseLocale> slot;
    return slot;
}
}  // namespace

BasePreciseLocale& PreciseLocale::Instance() { return Slot().Get(); }

void PreciseLocale::ResetForTests() { Slot().Reset(); }

}  // namespace Velmo::Ostrel::Tools
