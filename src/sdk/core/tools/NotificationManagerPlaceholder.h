#pragma once
// Notifications where the platform has none: nothing is shown or scheduled, the permission reads
// as Accepted, and a permission request returns at once without a callback.

#include "sdk/core/tools/internal/BaseNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class NotificationManagerPlaceholder : public Internal::BaseNotificationManager {
public:
    void Init() override {}
    void CancelDisplayed() override {}
    void SendSingleNotificationInternal(const std::string&, const std::string&, const Platform::DateTime&,
                                        const std::string&, std::int32_t,
                                        const std::optional<std::filesystem::path>&) override {}
    void SendRepeatingNotificationInternal(const std::string&, const std::string&, int, int, int, const std::string&,
                                           std::int32_t, const std::optional<std::filesystem::path>&) override {}
    void SendRepeatingNotificationInternal(const std::string&, const std::string&, int, const Platform::DateTime&,
                                           const std::string&, std::int32_t,
                                           const std::optional<std::filesystem::path>&) override {}
    NotificationStatus GetPermissionStatus() override { return NotificationStatus::Accepted; }
    void CallAuthorizationPopup(const StatusListener&) override {}
    void OpenSettings() override {}
    void Cancel(std::int32_t) override {}
};

}  // namespace Velmo::Ostrel::Tools
