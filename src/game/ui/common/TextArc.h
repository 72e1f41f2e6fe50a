#pragma once
// Bends a one-line text along an upward parabola: each visible character is raised by the arc's
// height at its place along the first line and turned to follow the slope. The bend is made when
// the component is enabled; a later text change is bent at the next enable. A first line of zero
// width leaves every character straight. Main thread.

#include <memory>

#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCharacterAnimator.h"

namespace ZuvodoRazidav {

class TextArc : public Platform::Component {
public:
    struct Placement {
        Platform::Vector2 offset;
        float angle = 0;
    };

    void SetArcHeight(float height) { arcHeight = height < 0 ? 0.0f : height; }
    float ArcHeight() const { return arcHeight; }

    void ApplyArc();
    Placement ComputeArcOffsetAndAngle(int index) const;
    // The arc of a laid-out text of that height, also for other components that bend text.
    static Placement ComputeArcOffsetAndAngle(const Platform::UI::Text& text, int index, float height);
    // The arc over a line from minX to maxX at a character's middle; straight for a line of no width.
    static Placement Arc(float minX, float maxX, float characterMiddle, float height);

protected:
    void Awake() override;
    void OnEnable() override { ApplyArc(); }
    void OnDisable() override { _animator.reset(); }

private:
    float arcHeight = 25;
    Platform::Ref<Platform::UI::Text> _text;
    std::unique_ptr<Platform::UI::TextCharacterAnimator> _animator;
};

}  // namespace ZuvodoRazidav
