/*
 * Names a permission status through a switch without a default, so a value outside the enum, say
 * 7, falls past it and yields "7".
 */
#include "sdk/core/tools/NotificationStatus.h"

namespace Velmo::Ostrel::Tools {

std::string NotificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Declined: return "Declined";
        case NotificationStatus::Undetermined: return "Undetermined";
        case NotificationStatus::Accepted: return "Accepted";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace Velmo::Ostrel::Tools
