#pragma once
// What a meta event changes of one item for one session: the item is left out, or built from
// another template, or shows another sprite. The default value changes nothing.

#include <memory>
#include <utility>

#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::InGame::Session {

class LevelItemModification {
public:
    LevelItemModification() = default;
    LevelItemModification(bool isDisabled, std::shared_ptr<const Platform::Prefab> replacementTemplate,
                          std::shared_ptr<const Platform::Sprite> replacementSprite)
        : _isDisabled(isDisabled),
          _replacementTemplate(std::move(replacementTemplate)),
          _replacementSprite(std::move(replacementSprite)) {}

    bool IsDisabled() const { return _isDisabled; }
    // Used in place of the item data's template for a template item.
    const std::shared_ptr<const Platform::Prefab>& ReplacementTemplate() const { return _replacementTemplate; }
    // Used in place of the item's sprite for a sprite item.
    const std::shared_ptr<const Platform::Sprite>& ReplacementSprite() const { return _replacementSprite; }

private:
    bool _isDisabled = false;
    std::shared_ptr<const Platform::Prefab> _replacementTemplate;
    std::shared_ptr<const Platform::Sprite> _replacementSprite;
};

}  // namespace ZuvodoRazidav::InGame::Session
