#pragma once
// The SDK's remote configuration. Built so far: the fetch status, which the loader hold waits for:
// no value until a fetch has finished, then true after a successful non-empty fetch and false after
// a failed or empty one. The remote-configuration service sets it when its fetch ends. Main thread.

#include <optional>

namespace Velmo::Ostrel::GameData {

class RemoteConfigManager {
public:
    RemoteConfigManager() = delete;

    static std::optional<bool> FetchStatus() { return _fetchStatus; }
    static void SetFetchStatus(std::optional<bool> status) { _fetchStatus = status; }

private:
    static inline std::optional<bool> _fetchStatus;
};

}  // namespace Velmo::Ostrel::GameData
