/*
 * Gives out numbered review flows and accepts launches only for numbers already given. Each call
 * records itself and settles its error at once, then passes Answer a closure that records the
 * answer before running the caller's callback. The count of flows links the two steps, and both
 * reach it under the lock.
 */
#include "platform/vendors/review/ReviewVendor.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace Platform::Vendors {

ReviewVendor::ReviewVendor() : SimulatedVendor("review") {}

ReviewVendor& ReviewVendor::Instance() {
    static ReviewVendor vendor;
    return vendor;
}

const char* ReviewVendor::ErrorName(ReviewErrorCode error) {
    switch (error) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::RequestFailed: return "RequestFailed";
        case ReviewErrorCode::LaunchFailed: return "LaunchFailed";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    }
    return "Unknown";
}

void ReviewVendor::OnReset() { _flowsGiven = 0; }

void ReviewVendor::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfo)> answer) {
    Record("request_flow");
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
    if (Outcome() == "request-error") {
        error = ReviewErrorCode::RequestFailed;
    } else {
        std::lock_guard lock(_mutex);
        // Counting starts at 1, so the 0 that a failed request leaves in the information is
        // refused at the launch.
        info.flow = ++_flowsGiven;
    }
    Answer([this, error, info, answer = std::move(answer)] {
        Record("answer", {{"to", "request_flow"}, {"error", ErrorName(error)}});
        if (answer) answer(error, info);
    });
}

void ReviewVendor::LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewErrorCode)> answer) {
    Record("launch_flow", {{"flow", info.flow}});
    ReviewErrorCode error = ReviewErrorCode::NoError;
    {
        std::lock_guard lock(_mutex);
        // After two successful requests, flows 1 and 2 pass and 3 is refused. An invalid flow
        // keeps its error even when the outcome is "launch-error".
        if (info.flow < 1 || info.flow > _flowsGiven) error = ReviewErrorCode::InvalidRequest;
    }
    if (error == ReviewErrorCode::NoError && Outcome() == "launch-error") error = ReviewErrorCode::LaunchFailed;
    Answer([this, error, answer = std::move(answer)] {
        Record("answer", {{"to", "launch_flow"}, {"error", ErrorName(error)}});
        if (answer) answer(error);
    });
}

}  // namespace Platform::Vendors
