#pragma once
// The journey's session cycle: its token cancels the main-menu flows when a level session starts.

#include "game/meta/MetaEventSessionCycle.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyCycleState final : public MetaEventSessionCycle {};

}  // namespace ZuvodoRazidav::Meta::Journey
