/*
 * Each listed outcome maps to its own spelling, and any other value falls back to its decimal
 * number.
 */
#include "sdk/cloud/CloudFetchStatus.h"

namespace Velmo::Ostrel::Tools {

std::string CloudFetchStatusName(CloudFetchStatus status) {
    switch (status) {
        case CloudFetchStatus::Empty: return "Empty";
        case CloudFetchStatus::Success: return "Success";
        case CloudFetchStatus::Fail: return "Fail";
        case CloudFetchStatus::NotActivated: return "NotActivated";
        case CloudFetchStatus::AlreadyFetching: return "AlreadyFetching";
        case CloudFetchStatus::NotVerified: return "NotVerified";
        case CloudFetchStatus::AlreadySynced: return "AlreadySynced";
        case CloudFetchStatus::NoData: return "NoData";
        case CloudFetchStatus::NewDataSchema: return "NewDataSchema";
    }
    // Reached only by a number cast to the enumeration without a matching case, so 5 gives "5" and
    // -8 gives "-8".
    return std::to_string(static_cast<int>(status));
}

}  // namespace Velmo::Ostrel::Tools
