#include "sdk/core/tools/PreciseLocale.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

BasePreciseLocale& PreciseLocale::Instance() {
    static Core::Internal::ServiceSlot<BasePreciseLocale> slot;
    return slot.Get();
}

}  // namespace Velmo::Ostrel::Tools
