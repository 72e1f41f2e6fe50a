/*
 * Answers a review request with a log line alone, so callers must not wait for a result here.
 */
#include "sdk/core/tools/InAppRatingPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Tools {

void InAppRatingPlaceholder::Request(const Internal::Listener<bool>&) {
    Core::Log::Info(Core::Internal::Tag::RATING, "Requested to show in-app rating.");
}

}  // namespace Velmo::Ostrel::Tools
