#pragma once
// The service behind NotificationManager: the platform schedules, this class keeps the ids
// scheduled in this run, the permission and intent listeners, the intents that opened the app
// lately and the notifications' big pictures ("n_img_<index>.png" in the persistent-data folder,
// indexes from 0). Main thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/render/Texture2D.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/NotificationStatus.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseNotificationManager : public Core::Internal::ReflectedObject {
public:
    using StatusListener = Listener<NotificationStatus>;

    static constexpr const char* _BIG_PICTURE_PREFIX = "n_img_";

    // Whether notifications are on: the remote value "OST_notification" ({"enabled": 1} by
    // default) read once, when the service is made.
    bool Enabled;
    ListenerList<NotificationStatus> OnNotificationStatusChanged;
    std::map<std::string, ListenerList<>, std::less<>> IntentCallbackDictionary;
    // The intents that opened the app within the last 120 seconds.
    std::set<std::string, std::less<>> SucceededIntentSet;
    std::set<std::int32_t> NotificationSet;

    virtual void Init() = 0;
    virtual void CancelDisplayed() = 0;
    virtual void SendSingleNotificationInternal(const std::string& title, const std::string& text,
                                                const Platform::DateTime& fireTime, const std::string& intent,
                                                std::int32_t uniqueId,
                                                const std::optional<std::filesystem::path>& bigPicturePath) = 0;
    // First firing tomorrow at the player's usual start minute, shifted by deltaMinutes.
    virtual void SendRepeatingNotificationInternal(const std::string& title, const std::string& text,
                                                   int repeatInterval, int deltaMinutes, int avgSessionStartMinute,
                                                   const std::string& intent, std::int32_t uniqueId,
                                                   const std::optional<std::filesystem::path>& bigPicturePath) = 0;
    virtual void SendRepeatingNotificationInternal(const std::string& title, const std::string& text,
                                                   int repeatInterval, const Platform::DateTime& fireTime,
                                                   const std::string& intent, std::int32_t uniqueId,
                                                   const std::optional<std::filesystem::path>& bigPicturePath) = 0;
    virtual NotificationStatus GetPermissionStatus() = 0;
    // Asks the player; the answer reaches OnNotificationRequestCompleted.
    virtual void CallAuthorizationPopup(const StatusListener& callback) = 0;
    virtual void OpenSettings() = 0;
    // Forgets the id when it was scheduled in this run, with the line "Cancelled notification with
    // unique id: <id>" under "NOTI".
    virtual void Cancel(std::int32_t uniqueId);

    // Sends the notification unless its id was already scheduled in this run ("Single notification
    // has already been set (<fire time>): <text>"), else "Single notification is set (...)"; the id
    // is noted either way.
    void SendSingleNotification(const std::string& title, const std::string& text, const Platform::DateTime& fireTime,
                                const std::string& intent, std::int32_t uniqueId,
                                const std::optional<std::filesystem::path>& bigPicturePath);
    // A repeating notification already scheduled in this run is cancelled first, then scheduled.
    void SendRepeatingNotification(const std::string& title, const std::string& text, int repeatInterval,
                                   int deltaMinutes, int avgSessionStartMinute, const std::string& intent,
                                   std::int32_t uniqueId, const std::optional<std::filesystem::path>& bigPicturePath);
    void SendRepeatingNotification(const std::string& title, const std::string& text, int repeatInterval,
                                   const Platform::DateTime& fireTime, const std::string& intent, std::int32_t uniqueId,
                                   const std::optional<std::filesystem::path>& bigPicturePath);
    // Deletes every big picture in the folder, whatever its index.
    void RemoveBigPictures();
    // The first big-picture file whose index does not exist yet.
    std::filesystem::path GetBigPicturePath();
    // The picture written as PNG to GetBigPicturePath(); none without a picture or when the write
    // fails (a warning under "NOTI": the notification goes without it).
    std::optional<std::filesystem::path> WriteBigPicture(const Platform::Texture2D* texture);
    // The prompt's answer: the NotificationConsent pause ends, "notification_status" 1 (Accepted)
    // or -1 goes out, then the callback and the status listeners hear it (SafeInvoke).
    void OnNotificationRequestCompleted(const StatusListener& callback, NotificationStatus status);

protected:
    BaseNotificationManager();
};

}  // namespace Velmo::Ostrel::Tools::Internal
