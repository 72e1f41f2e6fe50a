#pragma once
// The device's local-notifications package, as the app's engine offers it: channels, notifications
// scheduled by id for a local fire time, cancelling, the notification that opened the app, the
// permission to post with its system prompt, and an event for each notification received while
// the app runs.
//
// The device keeps its channels, the scheduled and the shown notifications and the answered
// permission in "android/notifications.json" of the data folder (read at the first use of each
// run), and appends every call and every event as one JSON line to "android/notifications.jsonl":
// {"call": "channel", ...}, {"call": "send", "id": ..., ...}, {"call": "cancel", "id": ...},
// {"call": "cancel_all_scheduled"}, {"call": "cancel_all_displayed"}, {"call": "shown", "id": ...},
// {"call": "opened", "id": ...}, {"call": "permission_prompt"}, {"call": "permission", "status": ...}.
// A file that cannot be written is reported on the console once and the device goes on.
//
// A scheduled notification is shown once the device's wall clock (DateTime::Now) reaches its fire
// time, checked at every frame's early update: it joins the shown ones and, while the app is not
// paused, NotificationReceived is raised with it on the main thread; a repeating one is scheduled
// again its repeat days later. One whose time came while the app was not running is shown by the
// time the run first uses the package, and the app is not told of it. Opening a shown one (Open,
// the device-script line "notification open ID") takes it off the list, makes it the notification
// that opened the app and raises NotificationReceived.
//
// The permission starts as the device profile's notificationPermission and, once answered, as
// the file says: "allowed", "denied", "denied-forever", "blocked" or "never-asked". A request while
// it is "never-asked" or "denied" shows the system prompt, pending until AnswerPermission (the
// line "notification permission allow|deny"); a second denial is for good.
//
// Thread-safe; NotificationReceived is raised on the main thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/android/notifications/LocalNotification.h"
#include "platform/android/notifications/NotificationChannel.h"
#include "platform/android/notifications/NotificationPermission.h"
#include "platform/object/Event.h"

namespace Platform::Notifications {

class NotificationCenter {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules it (replacing one of the same id). Throws ArgumentException for a channel that is
    // not registered.
    static void Send(const LocalNotification& notification, std::string_view channelId, int id);
    static void CancelScheduled(int id);
    static void CancelAllScheduled();
    static void CancelAllDisplayed();
    // The notification that opened the app in this run, if one did.
    static std::optional<DeliveredNotification> LastNotificationIntent();
    static PermissionStatus PermissionToPost();
    // A request of the permission; its status is final at once unless the prompt shows.
    static std::shared_ptr<PermissionRequest> RequestPermission();

    static inline Event<const DeliveredNotification&> NotificationReceived;

    // The device's side.
    static std::vector<NotificationChannel> Channels();
    static std::vector<DeliveredNotification> Scheduled();
    static std::vector<DeliveredNotification> Displayed();
    // The player opens a shown notification: the one of that id, or without an id the one that came
    // last (the top of the shade), whose id the app made. False when it is not shown.
    static bool Open(std::optional<int> id);
    // The player answers the system prompt, or, when none is shown, changes the permission in the
    // system settings.
    static void AnswerPermission(bool allow);
    // The permission state of that name ("allowed", ...), or none.
    static std::optional<PermissionStatus> ParsePermission(std::string_view name);

    // A new engine: the device reads its file anew at the next use and NotificationReceived has
    // no listener (a new process of the app).
    static void Reset();
    static std::filesystem::path StateFilePath();
    static std::filesystem::path CallsFilePath();
};

}  // namespace Platform::Notifications
