#pragma once
// The outcome of a cloud-data request, as change listeners and the caller of a fetch receive it.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Tools {

enum class CloudFetchStatus : std::int32_t {
    Empty = 0,
    Success = 1,
    Fail = -1,
    NotActivated = -2,
    AlreadyFetching = -3,
    NotVerified = -4,
    AlreadySynced = -5,
    NoData = -6,
    NewDataSchema = -7,
};

// The member's name ("NotActivated"); a value without a member gives its number.
std::string CloudFetchStatusName(CloudFetchStatus status);

}  // namespace Velmo::Ostrel::Tools
