/*
 * Circle changes and dim changes take different routes to the material. The circle methods edit
 * only an array, which Update copies out each frame, so circles set before a graphic is found are
 * kept. The dim is written to the material at the call itself, and a call made before Awake has
 * found a graphic is dropped.
 */
#include "game/ui/common/ScreenSpaceCircleMaskController.h"

#include "platform/render/CircleMaskShader.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

namespace Shader = Platform::CircleMaskShader;

void ScreenSpaceCircleMaskController::Awake() {
    Platform::UI::Graphic* graphic =
        _TargetGraphic ? _TargetGraphic : GetGameObject()->GetComponent<Platform::UI::Graphic>();
    if (!graphic) return;
    // A graphic holds its material by value: setting it is the graphic's own instance.
    graphic->SetMaterial(graphic->GetMaterial());
    _material = graphic;
    _backgroundColor = graphic->GetMaterial().GetColor(Shader::BackgroundColor);
    // The designed alpha is read once and stays the base for later fractions, so repeated dim
    // changes never compound.
    _backgroundAlpha = _backgroundColor.a;
}

void ScreenSpaceCircleMaskController::Update() {
    if (IsSetUp()) WriteCircles();
}

void ScreenSpaceCircleMaskController::WriteCircles() {
    // All slots are written, disabled ones too, so a zeroed slot replaces the circle the material
    // still holds.
    for (int i = 0; i < MaxCircles; ++i)
        _material->SetMaterialVector(Shader::Circles[static_cast<std::size_t>(i)],
                                     _circleData[static_cast<std::size_t>(i)]);
}

void ScreenSpaceCircleMaskController::SetCircle(int index, Platform::Vector2 screenPosition, float radius) {
    if (index < 0 || index >= MaxCircles) return;
    _circleData[static_cast<std::size_t>(index)] = {screenPosition.x, screenPosition.y, radius, 1};
}

void ScreenSpaceCircleMaskController::DisableCircle(int index) {
    if (index < 0 || index >= MaxCircles) return;
    _circleData[static_cast<std::size_t>(index)] = {};
}

void ScreenSpaceCircleMaskController::DisableAllCircles() { _circleData.fill({}); }

void ScreenSpaceCircleMaskController::SetBackgroundAlpha(float alpha) {
    if (!IsSetUp()) return;
    Platform::Color color = _backgroundColor;
    // With a designed alpha of 0.8, a fraction of 0.5 writes 0.4, and GetBackgroundAlpha divides
    // 0.4 by 0.8 to return 0.5.
    color.a = _backgroundAlpha * alpha;
    _material->SetMaterialColor(Shader::BackgroundColor, color);
}

float ScreenSpaceCircleMaskController::GetBackgroundAlpha() const {
    // A material designed without dim has no strength to be a fraction of.
    if (!IsSetUp() || _backgroundAlpha == 0) return 0;
    return _material->GetMaterial().GetColor(Shader::BackgroundColor).a / _backgroundAlpha;
}

}  // namespace ZuvodoRazidav::UI::Common
