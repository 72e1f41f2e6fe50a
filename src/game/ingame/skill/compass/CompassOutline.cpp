/*
 * Switches an outline on and off for a scene object, making the outline component once and feeding
 * it the current settings at each Show.
 */
#include "game/ingame/skill/compass/CompassOutline.h"

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::InGame::Skill::Compass {

void CompassOutline::Initialize(const Platform::Color& color, float dilateShift, float blurShift) {
    _outlineColor = color;
    _dilateShift = dilateShift;
    _blurShift = blurShift;
}

void CompassOutline::Show() {
    if (!_outlineComponent.IsAlive()) {
        auto* outline = GetGameObject()->AddComponent<Platform::Vendors::Outline::Outline>();
        std::vector<Platform::SpriteRenderer*> renderers;
        GetGameObject()->GetComponentsInChildren(true, renderers);
        // Collected only when the component is made, so sprite renderers added to the object later
        // are not in the list.
        for (Platform::SpriteRenderer* renderer : renderers) outline->Renderers().emplace_back(renderer);
        _outlineComponent = outline;
    }
    Platform::Vendors::Outline::Outline* outline = _outlineComponent.GetOrNull();
    // Sent at each Show, so changed settings take effect at the next one.
    outline->SetOutlineColor(_outlineColor);
    outline->SetDilateShift(_dilateShift);
    outline->SetBlurShift(_blurShift);
    outline->SetOutlineParametersEnabled(true);
    outline->SetEnabled(true);
}

void CompassOutline::Hide() {
    Platform::Vendors::Outline::Outline* outline = _outlineComponent.GetOrNull();
    // Nothing to do before the first Show or once the component is destroyed.
    if (!outline) return;
    outline->SetOutlineParametersEnabled(false);
    outline->SetEnabled(false);
}

}  // namespace ZuvodoRazidav::InGame::Skill::Compass
