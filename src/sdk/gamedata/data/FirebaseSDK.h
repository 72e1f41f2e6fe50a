#pragma once
// Starts the analytics vendor's SDK. Init writes the hashed device id (SHA-256 of the device's
// unique identifier) and runs the vendor's readiness check, which answers on the main thread. On
// success: a first open sends "device_id_hash" straight to the vendor, the vendor is ready, remote
// configuration starts its first fetch, the analytics service replays what it queued, the vendor's
// installation id becomes the user property "installation_id" and push messaging starts. On
// failure (an error line with the vendor's status name) nothing reaches the vendor for the rest of
// the run and remote configuration is not started from here. Either way the initialization
// listeners hear the outcome once.

#include <atomic>
#include <optional>
#include <string>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Data {

class FirebaseSDK {
public:
    using InitializationListener = Tools::Internal::Listener<bool>;

    FirebaseSDK() = delete;

    static void Init();
    // None until the check has answered; then whether the vendor is ready. Any thread.
    static std::optional<bool> InitializationStatus();
    // Once the outcome is known the listener is called at once (isolated); before, it is kept
    // until the outcome comes.
    static void AddInitializationListener(const InitializationListener& action);
    // Only while the outcome is not known.
    static void RemoveInitializationListener(const InitializationListener& action);
    // Asks the vendor for its installation id and sets it as "installation_id" when it comes;
    // a failed or cancelled request does nothing.
    static void SetInstallationId();

    // A fresh process's state (tests that share one process).
    static void ResetForTests();
private:
    static void OnDependencyCheck(bool available, const char* statusName);

    // -1 none, 0 failed, 1 ready.
    static inline std::atomic<int> _status{-1};
    static inline Tools::Internal::ListenerList<bool> _OnInitialized;
    // Kept from Init until the check answers.
    static inline std::string _hashedDeviceId;
};

}  // namespace Velmo::Ostrel::Data
