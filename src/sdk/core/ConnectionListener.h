#pragma once
// The SDK's view of the internet connection. Built so far: Reachable, the engine's reachability
// (no server is contacted); the polling interval and the listeners come with the connectivity
// service. Readable from any thread.

namespace Velmo::Ostrel::Core {

class ConnectionListener {
public:
    ConnectionListener() = delete;

    static bool Reachable();
};

}  // namespace Velmo::Ostrel::Core
