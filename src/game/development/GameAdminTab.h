#pragma once
// The game's own tab of the SDK admin panel (DeveloperData.CustomAdminPanel): the player-support
// tools no game screen calls. Support (the FAQ or the contact mail), the cross-promotion list of
// the related apps with reward actions that log what they give, and sharing a text and a picture.

#include <string_view>

#include "platform/scene/Component.h"

namespace ZuvodoRazidav::Development {

class GameAdminTab : public Platform::Component {
public:
    static constexpr std::string_view TemplateName = "Development/GameAdminTab";
    static constexpr std::string_view CrossPromotionRowName = "Development/CrossPromotionRow";
    static constexpr std::string_view ShareText = "Find the hidden objects with me in Spyglade!";
    static constexpr std::string_view SharePictureName = "spyglade_share.png";

    static void RegisterTemplate();

    static void OnSupport();
    static void OnShareText();
    static void OnSharePicture();

protected:
    void Awake() override;
};

}  // namespace ZuvodoRazidav::Development
