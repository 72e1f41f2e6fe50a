#pragma once
// The host of the routines RoutineRunner runs: a component of its own, without state or
// behaviour, on a persistent object.

#include "platform/scene/Component.h"

namespace Kivo::Core::Tools::RoutineRunner {

class RoutineRunnerSceneHelper : public Platform::Component {};

}  // namespace Kivo::Core::Tools::RoutineRunner
