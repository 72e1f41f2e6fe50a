#pragma once
// Tweens held as ITween, and value tweens, as tween-group items.

#include <memory>

#include "kivo/systems/tweensystem/helpers/TweenGroup.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"

namespace Kivo::Systems::TweenSystem::Helpers {

class TweenToItemExtension {
public:
    // Holds that very tween object.
    static TweenGroup::Item ToTweenGroupItem(std::shared_ptr<ITween> tween) { return TweenGroup::Item(std::move(tween)); }
    // Holds a copy of the value tween.
    template <typename T>
    static TweenGroup::Item ToTweenGroupItem(const Tweens::Tween01Value<T>& tween) {
        return TweenGroup::Item(std::make_shared<Tweens::Tween01Value<T>>(tween));
    }
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
