#pragma once
// The game's local-notifications adapter to the SDK.

#include <string>

#include "platform/lang/DateTime.h"
#include "platform/render/Texture2D.h"

namespace Kivo::Systems::Ostrel::Interfaces {

class IOstrelNotifications {
public:
    virtual ~IOstrelNotifications() = default;

    // The scheduled notification's id, 0 when nothing was scheduled; the picture may be null.
    virtual int CreateSingleNotification(const std::string& title, const std::string& text,
                                         const Platform::DateTime& fireTime, const std::string& reason,
                                         const Platform::Texture2D* bigPicture) = 0;
    virtual void CancelNotification(int notificationId) = 0;
};

}  // namespace Kivo::Systems::Ostrel::Interfaces
