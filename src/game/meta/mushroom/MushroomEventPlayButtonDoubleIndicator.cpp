#include "game/meta/mushroom/MushroomEventPlayButtonDoubleIndicator.h"

#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::Meta::Mushroom {

void MushroomEventPlayButtonDoubleIndicator::Initialize() {
    // The event does not run yet.
    GetGameObject()->SetActive(false);
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
