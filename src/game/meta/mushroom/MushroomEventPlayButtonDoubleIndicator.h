#pragma once
// The seasonal mushroom event's x2 mark on the home screen's play button. Built so far: it hides
// itself, because the event (when it runs and when it doubles) comes with the meta events. Main
// thread.

#include "platform/scene/Component.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomEventPlayButtonDoubleIndicator : public Platform::Component {
public:
    // Starts following the event's stored state; while the event does not run nothing shows.
    void Initialize();
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
