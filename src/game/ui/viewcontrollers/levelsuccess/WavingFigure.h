#pragma once
// The small bone-animated figure beside the level-success picture: a skinned sprite graphic
// (SkinnedSpriteGraphic.h) showing the figure's sprite deformed by its two-bone rig, whose arm
// bone swings to and fro. The sprite and its rig are the packaged resources "UI/WavingFigure.png"
// and "UI/WavingFigure.json", read once for the process; without them no figure is made (a
// warning says so). Main thread.

#include <memory>

#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

class WavingFigure : public Platform::Component {
public:
    static constexpr const char* PictureResource = "UI/WavingFigure.png";
    static constexpr const char* RigResource = "UI/WavingFigure.json";
    // Degrees either side of upright, and the seconds of one swing there and back.
    static constexpr float SwingDegrees = 30;
    static constexpr float SwingSeconds = 1.2f;

    // The figure under parent, its foot at position of parent's anchor; none without its resources.
    static WavingFigure* Create(Platform::GameObject& parent, Platform::Vector2 anchor, Platform::Vector2 position);
    // The figure's sprite with its mesh and rig, or none when a resource is missing or broken.
    static std::shared_ptr<const Platform::Sprite> LoadSprite();

protected:
    void Update() override;

private:
    Platform::Ref<Platform::Transform> _arm;
    float _restDegrees = 90;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
