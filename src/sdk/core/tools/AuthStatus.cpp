#include "sdk/core/tools/AuthStatus.h"

namespace Velmo::Ostrel::Tools {

std::string AuthStatusName(AuthStatus status) {
    switch (status) {
        case AuthStatus::Unknown: return "Unknown";
        case AuthStatus::Authenticated: return "Authenticated";
        case AuthStatus::NotAuthenticated: return "NotAuthenticated";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace Velmo::Ostrel::Tools
