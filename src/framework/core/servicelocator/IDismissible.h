#pragma once

namespace Velmo::Tamber::ServiceLocator {

// A service that is told when the context that made it is destroyed.
class IDismissible {
public:
    virtual ~IDismissible() = default;
    virtual void Dismiss() = 0;
};

}  // namespace Velmo::Tamber::ServiceLocator
