#pragma once
// The app's local notifications, through one service object made on first use (the platform's
// notifications, NotificationManagerPlaceholder where there is none): single and repeating
// notifications with an optional big picture, cancelling by id, the permission with its system
// prompt, and the notifications that brought the player back. Main thread.
//
// A notification's id is a fixed 32-bit hash (NotificationId) of its title and text, followed for
// a single notification by its fire time in the invariant "MM/dd/yyyy HH:mm:ss", the same in
// every run: two accumulators start at 5381; the UTF-16 units are taken in pairs, the first of a
// pair updating the first accumulator (times 33, then XOR the unit), the second the second, up to
// the end or a unit 0; the id is first + second * 1566083941, wrapping in 32 bits. 0 means that
// nothing was scheduled.
//
// A notification that opened the app ("notification_succeeded" {"intent"}) runs the callbacks of
// its intent and is remembered for 120 seconds of realtime: a listener added for that intent
// meanwhile runs at once, so a game that registers late still hears the launch notification.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lang/DateTime.h"
#include "platform/render/Texture2D.h"
#include "sdk/core/tools/NotificationStatus.h"
#include "sdk/core/tools/internal/BaseNotificationManager.h"

namespace Velmo::Ostrel::Tools {

class NotificationManager {
public:
    using StatusListener = Internal::BaseNotificationManager::StatusListener;

    // How long an intent that opened the app answers listeners added late, in seconds.
    static constexpr float SucceededIntentSeconds = 120;

    NotificationManager() = delete;

    static Internal::BaseNotificationManager& Instance();

    // Once per run: cancels the displayed notifications and deletes the big pictures whenever the
    // app comes back from a pause (when enabled), logs "Permission status: <name>" under "NOTI" and
    // starts the service.
    static void Init();
    static NotificationStatus GetPermissionStatus() { return Instance().GetPermissionStatus(); }

    // 0 before Init, while notifications are off, or when the fire time (local) has passed; else
    // the notification's id, after scheduling it (once per run and id).
    static std::int32_t CreateSingleNotification(const std::string& title, const std::string& text,
                                                 const Platform::DateTime& fireTime, const std::string& reason,
                                                 const std::optional<std::filesystem::path>& bigPicturePath);
    // The same with a picture written first (none when there is none or it cannot be written).
    static std::int32_t CreateSingleNotification(const std::string& title, const std::string& text,
                                                 const Platform::DateTime& fireTime, const std::string& reason,
                                                 const Platform::Texture2D* bigPicture = nullptr);
    // Every repeatInterval days from the fire time; 0 before Init, while off, or for an interval
    // below 1 day. The id is that of the title and the text; "Repeating notification is set (p<interval>):
    // <text>" under "NOTI".
    static std::int32_t CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                    const Platform::DateTime& fireTime, int repeatInterval,
                                                    const std::string& reason,
                                                    const std::optional<std::filesystem::path>& bigPicturePath);
    static std::int32_t CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                    const Platform::DateTime& fireTime, int repeatInterval,
                                                    const std::string& reason,
                                                    const Platform::Texture2D* bigPicture = nullptr);
    // The same, first fired tomorrow at the player's average session start (SessionTracker)
    // shifted by deltaMinutes.
    static std::int32_t CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                    int repeatInterval, int deltaMinutes, const std::string& reason,
                                                    const std::optional<std::filesystem::path>& bigPicturePath);
    static std::int32_t CreateRepeatingNotification(const std::string& title, const std::string& text,
                                                    int repeatInterval, int deltaMinutes, const std::string& reason,
                                                    const Platform::Texture2D* bigPicture = nullptr);
    static void CancelNotification(std::int32_t uniqueId) { Instance().Cancel(uniqueId); }

    // Accepted: nothing more. Undetermined: "notification_status" 0, the app paused for
    // NotificationConsent and the system prompt, whose answer reaches the callback and the
    // permission listeners. Declined: "notification_status" -2 and, when asked, the app's settings.
    static void RequestPermission(const StatusListener& callback, bool openSettingsIfDeclined);
    static void AddPermissionListener(const StatusListener& listener) {
        Instance().OnNotificationStatusChanged.Add(listener);
    }
    static void RemovePermissionListener(const StatusListener& listener) {
        Instance().OnNotificationStatusChanged.Remove(listener);
    }
    // The callback runs at once when the intent opened the app within the last 120 seconds; then
    // it is kept for the intent, in place of what was kept (overrideExisting) or beside it.
    static void AddIntentListener(const std::string& intent, const Internal::Action& callback,
                                  bool overrideExisting = true);
    // An entry left without callbacks goes; an unknown intent is ignored.
    static void RemoveIntentListener(const std::string& intent, const Internal::Action& callback);
    // The platform's report of a notification that reached the player.
    static void OnNotificationReceived(const std::string& intent);

    static std::int32_t NotificationId(std::string_view text);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void CancelAfterAppResume(bool paused);
    // Whether a notification may be made now.
    static bool Accepting();

    static inline bool _Initialized = false;
    // Counts the receipts of each intent, so the end of an earlier one's window leaves a later one's.
    static inline std::map<std::string, unsigned, std::less<>> _IntentReceipts;
};

}  // namespace Velmo::Ostrel::Tools
