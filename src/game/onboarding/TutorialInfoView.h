#pragma once
// A small instruction panel that places itself at the height of a target: Show moves the panel so
// that its world y is the target's plus the offset, leaving x and z as they are.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::Onboarding {

class TutorialInfoView : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> _InfoParent;
    float _Offset = 0;

    void Show(const Platform::Transform& target);
};

}  // namespace ZuvodoRazidav::Onboarding
