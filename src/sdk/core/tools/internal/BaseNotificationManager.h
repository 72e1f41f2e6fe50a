#pragma once
// The service behind NotificationManager: the platform schedules, this class keeps the ids
// scheduled in this run and the notifications' big pictures ("n_img_<index>.png" in the
// persistent-data folder, indexes from 0). Built so far: single notifications, cancelling and the
// permission status; repeating notifications, the permission prompt and the notifications that
// brought the player back come with the local notifications. Main thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/render/Texture2D.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/NotificationStatus.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseNotificationManager : public Core::Internal::ReflectedObject {
public:
    static constexpr const char* _BIG_PICTURE_PREFIX = "n_img_";

    // Whether notifications are on; fixed when the service is made.
    bool Enabled;
    std::set<std::int32_t> NotificationSet;

    virtual void Init() = 0;
    virtual void CancelDisplayed() = 0;
    virtual void SendSingleNotificationInternal(const std::string& title, const std::string& text,
                                                const Platform::DateTime& fireTime, const std::string& intent,
                                                std::int32_t uniqueId,
                                                const std::optional<std::filesystem::path>& bigPicturePath) = 0;
    virtual NotificationStatus GetPermissionStatus() = 0;
    // Forgets the id when it was scheduled in this run, with the line "Cancelled notification with
    // unique id: <id>" under "NOTI".
    virtual void Cancel(std::int32_t uniqueId);

    // Sends the notification unless its id was already scheduled in this run ("Single notification
    // has already been set (<fire time>): <text>"), else "Single notification is set (...)"; the id
    // is noted either way.
    void SendSingleNotification(const std::string& title, const std::string& text, const Platform::DateTime& fireTime,
                                const std::string& intent, std::int32_t uniqueId,
                                const std::optional<std::filesystem::path>& bigPicturePath);
    // Deletes the big pictures of the indexes 0, 1, 2, ... up to the first that does not exist.
    void RemoveBigPictures();
    // The first big-picture file whose index does not exist yet.
    std::filesystem::path GetBigPicturePath();
    // The picture written as PNG to GetBigPicturePath(); none without a picture or when the write
    // fails (a warning under "NOTI": the notification goes without it).
    std::optional<std::filesystem::path> WriteBigPicture(const Platform::Texture2D* texture);

protected:
    BaseNotificationManager();
};

}  // namespace Velmo::Ostrel::Tools::Internal
