#pragma once
// Cloud save of the player's data. Built so far: whether a cloud-data request is running, which
// the loader hold waits for; the synchronizer sets it while it fetches.

namespace Velmo::Ostrel::Tools::Cloud {

class UserDataSynchronizer {
public:
    UserDataSynchronizer() = delete;

    static bool IsRequesting() { return _isRequesting; }
    static void SetIsRequesting(bool requesting) { _isRequesting = requesting; }

private:
    static inline bool _isRequesting = false;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
