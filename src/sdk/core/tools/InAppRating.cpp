#include "sdk/core/tools/InAppRating.h"

#include "sdk/core/internal/ServiceSlot.h"

namespace Velmo::Ostrel::Tools {

BaseInAppRating& InAppRating::Instance() {
    static Core::Internal::ServiceSlot<BaseInAppRating> slot;
    return slot.Get();
}

}  // namespace Velmo::Ostrel::Tools
