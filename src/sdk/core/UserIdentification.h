#pragma once
// The player's identity. Built so far: whether a resolution of the id is running, which the loader
// hold waits for; the service that resolves the id sets it.

namespace Velmo::Ostrel::Core {

class UserIdentification {
public:
    UserIdentification() = delete;

    static bool IsRequesting() { return _isRequesting; }
    static void SetIsRequesting(bool requesting) { _isRequesting = requesting; }

private:
    static inline bool _isRequesting = false;
};

}  // namespace Velmo::Ostrel::Core
