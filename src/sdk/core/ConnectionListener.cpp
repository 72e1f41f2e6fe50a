#include "sdk/core/ConnectionListener.h"

#include "platform/app/Application.h"

namespace Velmo::Ostrel::Core {

bool ConnectionListener::Reachable() {
    return Platform::Application::InternetReachability() != Platform::NetworkReachability::NotReachable;
}

}  // namespace Velmo::Ostrel::Core
