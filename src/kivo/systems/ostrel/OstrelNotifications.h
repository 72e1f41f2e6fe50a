#pragma once
// The local-notifications adapter: forwards to the SDK's notification manager.

#include "kivo/systems/ostrel/interfaces/IOstrelNotifications.h"

namespace Kivo::Systems::Ostrel {

class OstrelNotifications : public Interfaces::IOstrelNotifications {
public:
    int CreateSingleNotification(const std::string& title, const std::string& text, const Platform::DateTime& fireTime,
                                 const std::string& reason, const Platform::Texture2D* bigPicture) override;
    void CancelNotification(int notificationId) override;
};

}  // namespace Kivo::Systems::Ostrel
