#pragma once
// The store's in-app review on Android, through its review package (the review vendor). A request
// holds the pause cause InAppRating from the request to the flow's end, runs a routine on the
// routine manager that asks for a review flow and launches it, and then calls back with whether
// the flow ran to its end without error (not whether the player rated the app). A failed step is
// logged under "RATE" ("Error requesting review status: " or "Error requesting user review: " and
// the error's name) and answered false. A request while one runs is answered false at once: the
// review sheet of the first one still covers the app.

#include <memory>

#include "platform/task/Routine.h"
#include "platform/vendors/review/ReviewVendor.h"
#include "sdk/core/tools/BaseInAppRating.h"

namespace Velmo::Ostrel::Tools {

class InAppRatingAndroid : public BaseInAppRating {
public:
    InAppRatingAndroid();

    void Request(const Internal::Listener<bool>& callback) override;

private:
    Platform::Routine ReviewFlow(Internal::Listener<bool> callback);

    Platform::Vendors::ReviewVendor& _reviewManager;
    bool _requestRunning = false;
};

}  // namespace Velmo::Ostrel::Tools
