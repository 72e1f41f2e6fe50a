#pragma once
// The row of reward icons on a journey reward card, centred and evenly spaced.

#include <memory>
#include <vector>

#include "game/meta/Reward.h"
#include "game/ui/viewcontrollers/journey/JourneyRewardIcon.h"
#include "kivo/core/types/Template.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyRewardIconGroup : public Platform::Component {
public:
    // Replaces the icons; no rewards hide the group.
    void Set(const std::vector<Meta::Reward>& rewards, bool isDone);
    void SetDone();

    void SetSpacing(float spacing) { Spacing_ = spacing; }
    void SetIconTemplate(Kivo::Core::Types::Template<JourneyRewardIcon> iconTemplate) {
        IconTemplate_ = std::move(iconTemplate);
    }
    const std::vector<Platform::Ref<JourneyRewardIcon>>& Icons() const { return _icons; }

private:
    float Spacing_ = 150;
    Kivo::Core::Types::Template<JourneyRewardIcon> IconTemplate_;
    std::vector<Platform::Ref<JourneyRewardIcon>> _icons;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
