#pragma once
// Notifications where the platform has none: nothing is shown or scheduled, and the permission
// reads as Accepted.

#include "sdk/core/tools/internal/BaseNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class NotificationManagerPlaceholder : public Internal::BaseNotificationManager {
public:
    void Init() override {}
    void CancelDisplayed() override {}
    void SendSingleNotificationInternal(const std::string&, const std::string&, const Platform::DateTime&,
                                        const std::string&, std::int32_t,
                                        const std::optional<std::filesystem::path>&) override {}
    NotificationStatus GetPermissionStatus() override { return NotificationStatus::Accepted; }
};

}  // namespace Velmo::Ostrel::Tools
