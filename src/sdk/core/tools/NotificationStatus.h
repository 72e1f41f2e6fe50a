#pragma once
// The permission to post notifications.

#include <string>

namespace Velmo::Ostrel::Tools {

enum class NotificationStatus { Declined = 0, Undetermined = 1, Accepted = 2 };

// The member's name ("Accepted"); a value without a member gives its number.
std::string NotificationStatusName(NotificationStatus status);

}  // namespace Velmo::Ostrel::Tools
