#pragma once
// What a meta event hands back to change one item of a level for one session: hide it, or replace
// its object template or its sprite. The default value changes nothing. A read-only value.

#include <memory>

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
    const std::shared_ptr<const Platform::Prefab>& ReplacementTemplate() const { return _replacementTemplate; }
    const std::shared_ptr<const Platform::Sprite>& ReplacementSprite() const { return _replacementSprite; }

private:
    bool _isDisabled = false;
    std::shared_ptr<const Platform::Prefab> _replacementTemplate;
    std::shared_ptr<const Platform::Sprite> _replacementSprite;
};

}  // namespace ZuvodoRazidav::InGame::Session
