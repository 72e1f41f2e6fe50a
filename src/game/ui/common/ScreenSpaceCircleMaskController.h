#pragma once
// Feeds a full-screen dim layer (a graphic drawn with the circle-mask material) with up to five
// transparent circles in screen pixels (origin bottom left, as a camera's world-to-screen gives
// them) and with the dim's strength. The hint view and the in-level tutorials animate radii and
// alpha through it.
//
// When first awake it takes the target graphic (or the graphic on its own object) and gives the
// graphic its own copy of its material, reading the designed background colour from it; without
// a graphic it stays inert. The circles reach the material every frame, so a change shows in the
// same frame's picture. Main thread only.

#include <array>

#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace ZuvodoRazidav::UI::Common {

class ScreenSpaceCircleMaskController : public Platform::Component {
public:
    static constexpr int MaxCircles = 5;

    // One animated hole as its owner keeps it: where it is, its radius now and its show and hide
    // radii, shared with the hole's running animations.
    struct CircleState {
        Platform::Vector2 Position;
        float CurrentRadius = 0;
        float ShowRadius = 0;
        float HideRadius = 0;
        bool Active = false;
    };

    explicit ScreenSpaceCircleMaskController(Platform::UI::Graphic* targetGraphic = nullptr)
        : _TargetGraphic(targetGraphic) {}

    // Index 0..4 stores (x, y, radius, 1); any other index is ignored.
    void SetCircle(int index, Platform::Vector2 screenPosition, float radius);
    // Index 0..4 becomes the zero vector; any other index is ignored.
    void DisableCircle(int index);
    void DisableAllCircles();

    // The dim as a fraction of its designed strength (0 clear, 1 as designed; not clamped).
    void SetBackgroundAlpha(float alpha);
    // The fraction last set; 0 without a material, and 0 for a material designed without dim.
    float GetBackgroundAlpha() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsSetUp() const { return _material.IsAlive(); }
    void WriteCircles();

    Platform::UI::Graphic* _TargetGraphic;
    // The graphic that holds the material copy; a graphic owns its material, so the copy goes
    // with it.
    Platform::Ref<Platform::UI::Graphic> _material;
    std::array<Platform::Vector4, MaxCircles> _circleData{};
    Platform::Color _backgroundColor;
    float _backgroundAlpha = 0;
};

}  // namespace ZuvodoRazidav::UI::Common
