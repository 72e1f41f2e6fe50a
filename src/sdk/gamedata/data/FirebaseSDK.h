#pragma once
// Starts the analytics vendor's SDK: its readiness check answers on the main thread; on success the
// vendor is ready, remote configuration starts its first fetch and the analytics service replays
// what it queued; on failure nothing reaches the vendor for the rest of the run and remote
// configuration is not started from here.
//
// Built so far: the check, the remote-configuration start and the replay; the hashed device id, the
// installation id and push messaging come with the analytics service.

#include <atomic>
#include <optional>

namespace Velmo::Ostrel::Data {

class FirebaseSDK {
public:
    FirebaseSDK() = delete;

    static void Init();
    // None until the check has answered; then whether the vendor is ready. Any thread.
    static std::optional<bool> InitializationStatus();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void OnDependencyCheck(bool available, const char* statusName);

    // -1 none, 0 failed, 1 ready.
    static inline std::atomic<int> _status{-1};
};

}  // namespace Velmo::Ostrel::Data
