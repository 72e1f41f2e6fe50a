#pragma once
// One row of the cross-promotion list: icon, title, reward text and the download button, the
// collect button or the collected sign.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionField : public Platform::Component {
public:
    // Set in the template.
    Platform::Ref<Platform::UI::RawImage> iconImage;
    Platform::Ref<Platform::UI::Text> titleText;
    Platform::Ref<Platform::UI::Text> rewardText;
    Platform::Ref<Platform::UI::Button> downloadButton;
    Platform::Ref<Platform::GameObject> downloadButtonObject;
    Platform::Ref<Platform::UI::Button> collectButton;
    Platform::Ref<Platform::GameObject> collectButtonObject;
    Platform::Ref<Platform::GameObject> itemCollectedSign;
};

}  // namespace Velmo::Ostrel::Tools
