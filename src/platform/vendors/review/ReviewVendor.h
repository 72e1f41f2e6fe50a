#pragma once
// The simulated in-app review package of the store (role "review"): the app asks for a review
// flow, which gives it the review's information, and launches the flow with that information;
// while the flow runs the store's review sheet covers the app. Each answer comes on the main
// thread after Update of the next frame. The outcome the vendor plays (VendorSettings):
//
//   success        the request gives the review's information; the launch ends without error
//   request-error  the request fails with RequestFailed
//   launch-error   the request succeeds; the launch fails with LaunchFailed
//
// A launch with information no request of this run gave fails with InvalidRequest. Records:
// {"call":"request_flow"}, {"call":"answer","to":"request_flow","error":...}, {"call":"launch_flow",
// "flow":N}, {"call":"answer","to":"launch_flow","error":...}. Thread-safe; answers run on the main
// thread.

#include <functional>
#include <string>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class ReviewVendor : public SimulatedVendor {
public:
    enum class ReviewErrorCode { NoError = 0, RequestFailed = 1, LaunchFailed = 2, InvalidRequest = 3 };
    // What a successful request gives, for the launch.
    struct ReviewInfo {
        int flow = 0;
    };

    static ReviewVendor& Instance();
    static const char* ErrorName(ReviewErrorCode error);

    // Answered exactly once; the information is empty unless the error is NoError.
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> answer);
    // Answered exactly once.
    void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> answer);

private:
    ReviewVendor();
    void OnReset() override;

    int _flowsGiven = 0;
};

}  // namespace Platform::Vendors
