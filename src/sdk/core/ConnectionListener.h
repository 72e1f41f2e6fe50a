#pragma once
// The SDK's view of the internet connection: the engine's reachability (no server is contacted),
// polled through PeriodicUpdater at the interval of the remote value "OST_network_connectivity"
// (read once, at Init; 5 seconds when absent or unreadable), also while the app is paused.
// Listeners are told the value at Init and on every polled change: the scene-scoped list (emptied
// at every scene unload) first, then the lasting one, each through SafeInvoke. Adding a listener
// twice registers it twice.
//
// Reachable may be read from any thread; before Init's first poll it is the engine's reachability
// itself. The rest is main-thread only.

#include <atomic>
#include <cstdint>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Core {

class ConnectionListener {
public:
    using Listener = Tools::Internal::Listener<bool>;

    static constexpr const char* CONNECTIVITY_KEY = "OST_network_connectivity";

    // The remote value: how often reachability is polled.
    struct ConnectionParams {
        std::int32_t interval = 5;

        OSTREL_JSON_RECORD(ConnectionParams) { record.Field("interval", &ConnectionParams::interval); }
    };

    ConnectionListener() = delete;

    // The early start-up step.
    static void Init();
    static bool Reachable();
    static const ConnectionParams& Params() { return _Params; }

    static void AddListener(const Listener& listener) { _OnConnectionStatusChanged.Add(listener); }
    static void RemoveListener(const Listener& listener) { _OnConnectionStatusChanged.Remove(listener); }
    static void AddPersistentListener(const Listener& listener) { _OnConnectionStatusChangedPersistent.Add(listener); }
    static void RemovePersistentListener(const Listener& listener) {
        _OnConnectionStatusChangedPersistent.Remove(listener);
    }

    static void ResetForTests();

private:
    // The periodic poll: tells the listeners when the engine's reachability changed.
    static void PeriodicCheck(float elapsed);
    static Tools::Internal::Listener<float> PollListener();
    static bool EngineReachable();
    static void Tell(bool reachable);

    static ConnectionParams _Params;
    // The last poll: 1 reachable, 0 not, -1 not polled yet.
    static inline std::atomic<int> _Reachable{-1};
    static inline Tools::Internal::ListenerList<bool> _OnConnectionStatusChanged;
    static inline Tools::Internal::ListenerList<bool> _OnConnectionStatusChangedPersistent;
};

}  // namespace Velmo::Ostrel::Core
