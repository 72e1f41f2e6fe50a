#pragma once
// Local notifications on Android, through the engine's notifications package
// (platform/android/notifications/NotificationCenter.h), on the channel "velmo_channel" ("Velmo
// Notification", "Channel For Velmo Games", high importance, badge, lights, vibration 0, 20, 20,
// 80 ms, shown on the lock screen) with the icons "noti_small" and "noti_large".
//
// Init: while notifications are off, every displayed and scheduled notification is cancelled and
// nothing more happens. Otherwise the notification that opened the app, if one did, is reported
// (NotificationManager::OnNotificationReceived with its intent), every notification received from
// then on is reported the same way, every displayed and scheduled notification of earlier runs is
// cancelled and the channel is registered.
//
// The permission: allowed is Accepted; denied, denied for good or blocked is Declined; anything
// else Undetermined. The prompt is polled once per frame on the SDK's routine runner until it has
// an answer. The settings page opens through the Java bridge; a failure there is ignored.

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/notifications/NotificationChannel.h"
#include "sdk/core/tools/internal/BaseNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class NotificationManagerAndroid : public Internal::BaseNotificationManager {
public:
    static constexpr const char* CHANNEL_ID = "velmo_channel";
    static constexpr const char* SMALL_ICON = "noti_small";
    static constexpr const char* LARGE_ICON = "noti_large";

    void Init() override;
    void CancelDisplayed() override;
    void SendSingleNotificationInternal(const std::string& title, const std::string& text,
                                        const Platform::DateTime& fireTime, const std::string& intent,
                                        std::int32_t uniqueId,
                                        const std::optional<std::filesystem::path>& bigPicturePath) override;
    void SendRepeatingNotificationInternal(const std::string& title, const std::string& text, int repeatInterval,
                                           int deltaMinutes, int avgSessionStartMinute, const std::string& intent,
                                           std::int32_t uniqueId,
                                           const std::optional<std::filesystem::path>& bigPicturePath) override;
    void SendRepeatingNotificationInternal(const std::string& title, const std::string& text, int repeatInterval,
                                           const Platform::DateTime& fireTime, const std::string& intent,
                                           std::int32_t uniqueId,
                                           const std::optional<std::filesystem::path>& bigPicturePath) override;
    NotificationStatus GetPermissionStatus() override;
    void CallAuthorizationPopup(const StatusListener& callback) override;
    void OpenSettings() override;
    // The base's, then the platform's scheduled notification of that id is cancelled in any case.
    void Cancel(std::int32_t uniqueId) override;

    // The compatibility notification manager of the app's context, read on first use and kept.
    const Platform::AndroidJavaObject& nativeNotificationManager();

    static Platform::Notifications::NotificationChannel DefaultChannel();

private:
    void Send(const std::string& title, const std::string& text, const Platform::DateTime& fireTime,
              const std::string& intent, std::int32_t uniqueId,
              const std::optional<std::filesystem::path>& bigPicturePath, std::optional<int> repeatDays);

    Platform::Notifications::NotificationChannel defaultChannel;
    Platform::AndroidJavaObject _nativeNotificationManager;
};

}  // namespace Velmo::Ostrel::Tools
