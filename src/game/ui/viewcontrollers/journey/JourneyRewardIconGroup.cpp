/*
 * Rebuilds a row of reward icons from a template and passes the done state on to them. Set
 * replaces the whole row, and SetDone later marks the icons of that row which are still alive.
 */
#include "game/ui/viewcontrollers/journey/JourneyRewardIconGroup.h"

#include "game/ui/common/TemplateParts.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

void JourneyRewardIconGroup::Set(const std::vector<Meta::Reward>& rewards, bool isDone) {
    for (const Platform::Ref<JourneyRewardIcon>& icon : _icons)
        if (JourneyRewardIcon* alive = icon.GetOrNull()) Platform::Destroy(alive->GetGameObject());
    // Dropped at once, so SetDone cannot reach icons of the previous row.
    _icons.clear();
    GetGameObject()->SetActive(!rewards.empty());
    const float count = static_cast<float>(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        JourneyRewardIcon* icon = IconTemplate_.NewInstance(GetTransform());
        // Centres the row on x = 0: with spacing 150, three icons land at -150, 0 and 150, and two
        // at -75 and 75.
        const float x = Spacing_ * (static_cast<float>(i) + 0.5f) - Spacing_ * count / 2;
        Common::TemplateParts::RectOf(*icon->GetGameObject())->SetAnchoredPosition({x, 0});
        icon->Set(rewards[i], isDone);
        _icons.emplace_back(icon);
    }
}

void JourneyRewardIconGroup::SetDone() {
    for (const Platform::Ref<JourneyRewardIcon>& icon : _icons)
        if (JourneyRewardIcon* alive = icon.GetOrNull()) alive->SetDone();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
