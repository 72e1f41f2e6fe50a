#pragma once

namespace Velmo::Tamber::ServiceLocator {

// The root context a scene context registers under.
enum class BoundContext {
    None = 0,
    Bootstrap = 1,
    Project = 2,
};

}  // namespace Velmo::Tamber::ServiceLocator
