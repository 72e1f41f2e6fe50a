/*
 * Carries out the notification service on Android through NotificationCenter. Init clears what is
 * displayed and scheduled, subscribes to deliveries and registers the channel that later sends
 * name. Both kinds of notification, single and repeating, meet in Send, which fills one
 * LocalNotification and differs only in repeatDays. Deliveries and the notification that opened
 * the app go back to NotificationManager by their intent text, and the answer to the permission
 * prompt comes back through a coroutine.
 */
#include "sdk/core/tools/NotificationManagerAndroid.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/notifications/NotificationCenter.h"
#include "platform/task/Routine.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/tools/NotificationManager.h"

namespace Velmo::Ostrel::Tools {

namespace {
namespace Notifications = Platform::Notifications;
using Notifications::NotificationCenter;
using Notifications::PermissionStatus;

// Init calls this whether or not notifications are enabled, so nothing scheduled in an earlier run
// survives it and the app has to schedule again in each run.
void CancelEverything() {
    NotificationCenter::CancelAllDisplayed();
    NotificationCenter::CancelAllScheduled();
}

// A free function, so that its address is the same for every service object and Init can remove an
// earlier subscription before adding it.
void Received(const Notifications::DeliveredNotification& notification) {
    NotificationManager::OnNotificationReceived(notification.notification.intentData);
}

// The callback is taken by value because the coroutine goes on after the caller has returned, when
// a reference could dangle. The service is held by reference and has to live until the player
// answers.
Platform::Routine AwaitPermission(NotificationManagerAndroid& service, Internal::BaseNotificationManager::StatusListener callback) {
    const std::shared_ptr<Notifications::PermissionRequest> request = NotificationCenter::RequestPermission();
    while (request->Status() == PermissionStatus::RequestPending) co_yield nullptr;
    // Any final status other than Allowed counts as declined.
    service.OnNotificationRequestCompleted(
        callback, request->Status() == PermissionStatus::Allowed ? NotificationStatus::Accepted : NotificationStatus::Declined);
}
}  // namespace

// Android keeps the importance, lights and vibration of a channel that already exists under its
// id, so edits to these values may not show on devices where the app has already run.
Notifications::NotificationChannel NotificationManagerAndroid::DefaultChannel() {
    Notifications::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = "Velmo Notification";
    channel.description = "Channel For Velmo Games";
    channel.importance = Notifications::Importance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    // Milliseconds, off and on in turn: no delay, 20 on, 20 off, 80 on.
    channel.vibrationPattern = {0, 20, 20, 80};
    channel.lockScreenVisibility = Notifications::LockScreenVisibility::Public;
    return channel;
}

void NotificationManagerAndroid::Init() {
    // While disabled, no channel is registered and no delivery handler is added, so enabling later
    // in the run does not by itself set these up.
    if (!Enabled) {
        CancelEverything();
        return;
    }
    defaultChannel = DefaultChannel();
    if (const auto opened = NotificationCenter::LastNotificationIntent())
        NotificationManager::OnNotificationReceived(opened->notification.intentData);
    // Once per run of the app, whichever service object subscribes.
    NotificationCenter::NotificationReceived.Remove(&Received);
    NotificationCenter::NotificationReceived.Add(&Received);
    CancelEverything();
    // From Android 8 on, a notification posted to a channel that does not exist is not shown, so
    // this has to precede the first Send.
    NotificationCenter::RegisterChannel(defaultChannel);
}

void NotificationManagerAndroid::CancelDisplayed() { NotificationCenter::CancelAllDisplayed(); }

// An empty repeatDays makes a single notification, a value one that repeats after that many days.
// The intent text travels as intentData and is what Received later reports.
void NotificationManagerAndroid::Send(const std::string& title, const std::string& text,
                                      const Platform::DateTime& fireTime, const std::string& intent,
                                      std::int32_t uniqueId,
                                      const std::optional<std::filesystem::path>& bigPicturePath,
                                      std::optional<int> repeatDays) {
    Notifications::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    notification.fireTime = fireTime;
    notification.intentData = intent;
    if (bigPicturePath) notification.bigPicture = bigPicturePath->string();
    notification.repeatDays = repeatDays;
    NotificationCenter::Send(notification, CHANNEL_ID, uniqueId);
}

void NotificationManagerAndroid::SendSingleNotificationInternal(const std::string& title, const std::string& text,
                                                                const Platform::DateTime& fireTime,
                                                                const std::string& intent, std::int32_t uniqueId,
                                                                const std::optional<std::filesystem::path>& bigPicturePath) {
    Send(title, text, fireTime, intent, uniqueId, bigPicturePath, std::nullopt);
}

void NotificationManagerAndroid::SendRepeatingNotificationInternal(
    const std::string& title, const std::string& text, int repeatInterval, int deltaMinutes, int avgSessionStartMinute,
    const std::string& intent, std::int32_t uniqueId, const std::optional<std::filesystem::path>& bigPicturePath) {
    const Platform::DateTime midnight = Platform::DateTime::Now().Date();
    // Counted from today's midnight; 1440 minutes move it to tomorrow. With an average start of
    // 1110 (18:30) and a delta of -30 the sum is 2520 minutes, 42 hours, so tomorrow at 18:00. If
    // start and delta together reach 1440 it falls a day later: 1430 + 20 gives 00:10 the day
    // after tomorrow. The cast comes first so that the sum is made in 64 bits.
    const std::int64_t minutes = static_cast<std::int64_t>(deltaMinutes) + avgSessionStartMinute + 1440;
    const Platform::DateTime fireTime(midnight.Ticks() + minutes * 60 * Platform::DateTime::TicksPerSecond,
                                      Platform::DateTimeKind::Local);
    SendRepeatingNotificationInternal(title, text, repeatInterval, fireTime, intent, uniqueId, bigPicturePath);
}

void NotificationManagerAndroid::SendRepeatingNotificationInternal(
    const std::string& title, const std::string& text, int repeatInterval, const Platform::DateTime& fireTime,
    const std::string& intent, std::int32_t uniqueId, const std::optional<std::filesystem::path>& bigPicturePath) {
    Send(title, text, fireTime, intent, uniqueId, bigPicturePath, repeatInterval);
}

NotificationStatus NotificationManagerAndroid::GetPermissionStatus() {
    // Every form of refusal becomes Declined, which leads RequestPermission to the settings
    // instead of the prompt. A request still pending counts as undetermined.
    switch (NotificationCenter::PermissionToPost()) {
        case PermissionStatus::Allowed: return NotificationStatus::Accepted;
        case PermissionStatus::Denied:
        case PermissionStatus::DeniedDontAskAgain:
        case PermissionStatus::NotificationsBlockedForApp: return NotificationStatus::Declined;
        case PermissionStatus::RequestPending:
        case PermissionStatus::NotRequested: return NotificationStatus::Undetermined;
    }
    // Reached only by a value outside the cases above.
    return NotificationStatus::Undetermined;
}

// Returns before the player has answered; the result arrives later through
// OnNotificationRequestCompleted.
void NotificationManagerAndroid::CallAuthorizationPopup(const StatusListener& callback) {
    Core::RoutineManager::Invoke(AwaitPermission(*this, callback));
}

void NotificationManagerAndroid::OpenSettings() {
    // A failure to open the settings is dropped, so RequestPermission's caller sees neither an
    // exception nor a log entry from here.
    try {
        Android::NativeBridgeAndroid::OpenSettings();
    } catch (...) {
    }
}

// Expects the id that the create call returned, as Send schedules under that same number.
void NotificationManagerAndroid::Cancel(std::int32_t uniqueId) {
    BaseNotificationManager::Cancel(uniqueId);
    NotificationCenter::CancelScheduled(uniqueId);
}

const Platform::AndroidJavaObject& NotificationManagerAndroid::nativeNotificationManager() {
    // Fetched on first use and kept; if the Java call throws, the member stays null and the next
    // call tries again. The returned reference is valid as long as this service object.
    if (_nativeNotificationManager.IsNull())
        _nativeNotificationManager =
            Platform::AndroidJavaClass("androidx.core.app.NotificationManagerCompat")
                .CallStatic<Platform::AndroidJavaObject>("from", Android::NativeBridgeAndroid::Context());
    return _nativeNotificationManager;
}

}  // namespace Velmo::Ostrel::Tools
