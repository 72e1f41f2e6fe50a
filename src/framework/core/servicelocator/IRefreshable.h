#pragma once

namespace Velmo::Tamber::ServiceLocator {

// A service that its context refreshes every frame.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

}  // namespace Velmo::Tamber::ServiceLocator
