#pragma once

namespace Velmo::Tamber::ServiceLocator {

// A service that is told when its fields have been injected, once, right after.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace Velmo::Tamber::ServiceLocator
