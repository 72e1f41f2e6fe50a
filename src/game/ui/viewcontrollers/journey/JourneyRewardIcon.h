#pragma once
// One reward of a journey reward card: the reward's picture, its value, and a check once granted.

#include <memory>

#include "game/meta/Reward.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyRewardIcon : public Platform::Component {
public:
    // The reward's normal-resolution sprite; the value hidden and the check shown when done.
    void Set(const Meta::Reward& reward, bool isDone);
    void SetDone() { SetDone(true); }

    static std::shared_ptr<const Platform::Prefab> MakeTemplate();

private:
    void SetDone(bool isDone);

    Platform::Ref<Platform::UI::Image> IconImage_;
    Platform::Ref<Platform::GameObject> CheckIcon_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> Text_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
