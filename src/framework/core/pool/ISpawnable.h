#pragma once

namespace Velmo::Tamber::Pool {

// A pooled item that is told each time a pool hands it out.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
};

}  // namespace Velmo::Tamber::Pool
