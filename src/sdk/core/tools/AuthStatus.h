#pragma once
// The player's sign-in state with the platform's game services.

#include <string>

namespace Velmo::Ostrel::Tools {

enum class AuthStatus { Unknown = 0, Authenticated = 1, NotAuthenticated = -1 };

// The member's name ("Authenticated"); a value without a member gives its number.
std::string AuthStatusName(AuthStatus status);

}  // namespace Velmo::Ostrel::Tools
