#pragma once

namespace Velmo::Tamber::Pool {

// A pooled item that is told each time it is given back to its pool.
class IDespawnable {
public:
    virtual ~IDespawnable() = default;
    virtual void OnDespawn() = 0;
};

}  // namespace Velmo::Tamber::Pool
