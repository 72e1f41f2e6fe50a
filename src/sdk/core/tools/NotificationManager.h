#pragma once
// The app's local notifications, through one service object made on first use (the platform's
// notifications, NotificationManagerPlaceholder where there is none). Built so far: the late
// start-up step Init, single notifications with an optional big picture, cancelling by id and the
// permission status. Main thread.
//
// A notification's id is a fixed 32-bit hash of its title, text and fire time (the invariant
// "MM/dd/yyyy HH:mm:ss"), the same in every run: two accumulators start at 5381; the UTF-16 units
// are taken in pairs, the first of a pair updating the first accumulator (times 33, then XOR the
// unit), the second the second, up to the end or a unit 0; the id is first + second * 1566083941,
// wrapping in 32 bits. 0 means that nothing was scheduled.

#include <cstdint>
#include <filesystem>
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
    static void CancelNotification(std::int32_t uniqueId) { Instance().Cancel(uniqueId); }

    static std::int32_t NotificationId(std::string_view text);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void CancelAfterAppResume(bool paused);

    static inline bool _Initialized = false;
};

}  // namespace Velmo::Ostrel::Tools
