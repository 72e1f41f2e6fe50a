#pragma once

namespace Velmo::Tamber::View {

// The viewer's preset reference resolutions: 375 x 667 and 375 x 813.
enum class ReferenceScreen { Standard916 = 0, Narrow9195 = 1 };

}  // namespace Velmo::Tamber::View
