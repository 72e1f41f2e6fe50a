/*
 * Runs the two steps of a store review, asking for the flow and launching it, as one routine.
 * Request lets a single routine run at a time and raises the pause; ReviewFlow waits for each
 * step's answer, then undoes both and reports.
 */
#include "sdk/core/tools/InAppRatingAndroid.h"

#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {

using Platform::Vendors::ReviewVendor;
using ReviewErrorCode = ReviewVendor::ReviewErrorCode;

// A step's answer, kept apart from the routine: the package answers even when the routine has
// gone meanwhile.
struct Answer {
    // Set together with the answer's other members; the routine polls it once per resumption.
    bool arrived = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewVendor::ReviewInfo info;
};

}  // namespace

InAppRatingAndroid::InAppRatingAndroid() : _reviewManager(ReviewVendor::Instance()) {}

void InAppRatingAndroid::Request(const Internal::Listener<bool>& callback) {
    if (_requestRunning) {
        Core::Log::Warning(Core::Internal::Tag::RATING, "A review is already being requested.");
        Internal::ListenerControlExtensions::SafeInvoke(callback, false);
        return;
    }
    // Set before the routine starts, so a further request is refused from here until ReviewFlow
    // clears it.
    _requestRunning = true;
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::InAppRating);
    Core::RoutineManager::Invoke(ReviewFlow(callback));
}

// The listener is taken by value, since the routine goes on after Request and its reference
// parameter have ended. It also uses members, so this object must outlive it.
Platform::Routine InAppRatingAndroid::ReviewFlow(Internal::Listener<bool> callback) {
    auto request = std::make_shared<Answer>();
    _reviewManager.RequestReviewFlow([request](ReviewErrorCode error, ReviewVendor::ReviewInfo info) {
        *request = {true, error, info};
    });
    while (!request->arrived) co_yield nullptr;
    bool result = false;
    if (request->error != ReviewErrorCode::NoError) {
        Core::Log::Error(Core::Internal::Tag::RATING,
                         std::string("Error requesting review status: ") + ReviewVendor::ErrorName(request->error));
    } else {
        auto launch = std::make_shared<Answer>();
        // The launch needs the info delivered by the first step, so it is reached only when that
        // step reported no error.
        _reviewManager.LaunchReviewFlow(request->info, [launch](ReviewErrorCode error) { *launch = {true, error, {}}; });
        while (!launch->arrived) co_yield nullptr;
        if (launch->error != ReviewErrorCode::NoError)
            Core::Log::Error(Core::Internal::Tag::RATING,
                             std::string("Error requesting user review: ") + ReviewVendor::ErrorName(launch->error));
        else
            result = true;
    }
    // Every path through the flow ends here. The flag and the pause are released before the
    // callback runs, so a callback may ask for another review at once without being refused.
    _requestRunning = false;
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::InAppRating);
    Internal::ListenerControlExtensions::SafeInvoke(callback, result);
}

}  // namespace Velmo::Ostrel::Tools
