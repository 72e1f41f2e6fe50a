#pragma once
// The outline of the compass's target, on the item's scene object: on the first Show it adds the
// outline package's component with every sprite renderer of the object and its children, then
// each Show switches the outline on with the colour and shifts written here, each Hide off. The
// component stays on the object and serves the item again when it becomes the target again.

#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/vendors/outline/Outline.h"

namespace ZuvodoRazidav::InGame::Skill::Compass {

class CompassOutline : public Platform::Component {
public:
    Platform::Color _outlineColor{1, 0.92156863f, 0.015686275f, 1};
    float _dilateShift = 1;
    float _blurShift = 0.5f;

    void Initialize(const Platform::Color& color, float dilateShift, float blurShift);
    void Show();
    void Hide();

    // None before the first Show.
    Platform::Vendors::Outline::Outline* OutlineComponent() const { return _outlineComponent.GetOrNull(); }

private:
    Platform::Ref<Platform::Vendors::Outline::Outline> _outlineComponent;
};

}  // namespace ZuvodoRazidav::InGame::Skill::Compass
