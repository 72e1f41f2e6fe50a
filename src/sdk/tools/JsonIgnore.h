#pragma once
// A record field's mark: the member is neither written nor read.

namespace Velmo::Ostrel::Tools {

struct JsonIgnore {};

}  // namespace Velmo::Ostrel::Tools
