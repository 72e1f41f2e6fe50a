#pragma once
// The platform's tracking authorization; always Authorized on Android.

#include <string_view>

namespace Velmo::Ostrel::Privacy {

enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3, DeniedFromSettings = 4 };

// The member's name ("Authorized"); the number as text for a value outside the enumeration.
std::string_view ToString(AuthorizationStatus status);

}  // namespace Velmo::Ostrel::Privacy
