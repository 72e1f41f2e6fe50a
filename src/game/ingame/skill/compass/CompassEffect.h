#pragma once
// The compass skill: for Duration seconds of unpaused time an arrow on the screen springs towards
// the nearest uncollected collectible and that item is outlined; the target is chosen again every
// frame. A popup pauses the run, the view and the skill button's countdown. Near the end the view
// warns; at the end, or when no item is left, the view hides and "compass_collect" reports the
// items found meanwhile and the run's seconds. One use is spent at the start.
//
// One asset serves every session: the view it instantiates under the main canvas is kept for later
// runs, except after a cancelled run (the session ended), which destroys it. Main thread; a
// frame's step allocates nothing.

#include <memory>
#include <string_view>

#include "game/ingame/skill/SkillEffect.h"
#include "game/ingame/skill/compass/CompassOutline.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Prefab.h"

namespace Platform {
class GameObject;
}
namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::InGame::Skill::Compass {

class CompassEffect : public SkillEffect {
public:
    float Duration_ = 10;
    std::shared_ptr<const Platform::Prefab> CompassView_;
    Platform::Color OutlineColor_{1, 0.92156863f, 0.015686275f, 1};
    float OutlineDilateShift_ = 1;
    float OutlineBlurShift_ = 0.5f;

    using SkillEffect::SkillEffect;

    // The shipped asset: the base's members, "_Duration", "_CompassView" (a template's name),
    // "_OutlineColor" {"r", "g", "b", "a"}, "_OutlineDilateShift" and "_OutlineBlurShift".
    static std::shared_ptr<CompassEffect> FromJson(const nlohmann::json& json);

    float Duration() const override { return Duration_; }

    // The first uncollected collectible at the smallest squared distance from the camera (x and
    // y); none without one. Good until the session's item list changes.
    static const Item::ItemInstance* FindClosestItem(const Session::GameSession& session);
    CompassOutline* ShowOutline(Platform::GameObject& sceneObject) const;
    static void HideOutline(Platform::Ref<CompassOutline>& outline);

    // The view of the last runs; none before the first and after a cancelled run.
    UI::ViewControllers::Gameplay::CompassView* CurrentCompassView() const { return _currentCompassView.GetOrNull(); }

protected:
    Platform::Task<> OnRun(Session::GameSession* session) override;
    // False when the compass is switched off or nothing is left to find; else whether the stored
    // compass state is unlocked with a use.
    bool CanRunSkill(Session::GameSession* session) override;

private:
    Platform::Ref<UI::ViewControllers::Gameplay::CompassView> _currentCompassView;
};

}  // namespace ZuvodoRazidav::InGame::Skill::Compass
