#pragma once
// The review prompt where the platform has none: a request logs "Requested to show in-app
// rating." under "RATE" (information) and never calls back.

#include "sdk/core/tools/BaseInAppRating.h"

namespace Velmo::Ostrel::Tools {

class InAppRatingPlaceholder : public BaseInAppRating {
public:
    void Request(const Internal::Listener<bool>& callback) override;
};

}  // namespace Velmo::Ostrel::Tools
