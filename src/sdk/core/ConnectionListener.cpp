#include "sdk/core/ConnectionListener.h"

#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Core {

ConnectionListener::ConnectionParams ConnectionListener::_Params;

PeriodicUpdater::UpdateListener ConnectionListener::PollListener() {
    return {"ConnectionListener.PeriodicCheck", &PeriodicCheck};
}

bool ConnectionListener::EngineReachable() {
    return Platform::Application::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

bool ConnectionListener::Reachable() {
    const int polled = _Reachable.load(std::memory_order_acquire);
    return polled < 0 ? EngineReachable() : polled == 1;
}

void ConnectionListener::Init() {
    _Params = GameData::RemoteConfigManager::GetJsonClass<ConnectionParams>(CONNECTIVITY_KEY, ConnectionParams{});
    const bool reachable = EngineReachable();
    _Reachable.store(reachable ? 1 : 0, std::memory_order_release);
    Tell(reachable);
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { _OnConnectionStatusChanged.Clear(); });
    PeriodicUpdater::AddPeriodicUpdateListener(PollListener(), static_cast<float>(_Params.interval), true,
                                               PauseReason::All);
}

void ConnectionListener::PeriodicCheck(float) {
    const bool reachable = EngineReachable();
    if (reachable == Reachable()) return;
    _Reachable.store(reachable ? 1 : 0, std::memory_order_release);
    Tell(reachable);
}

void ConnectionListener::Tell(bool reachable) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnConnectionStatusChanged, reachable);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnConnectionStatusChangedPersistent, reachable);
}

void ConnectionListener::ResetForTests() {
    PeriodicUpdater::RemovePeriodicUpdateListener(PollListener());
    _Params = ConnectionParams{};
    _Reachable.store(-1, std::memory_order_release);
    _OnConnectionStatusChanged.Clear();
    _OnConnectionStatusChangedPersistent.Clear();
}

}  // namespace Velmo::Ostrel::Core
