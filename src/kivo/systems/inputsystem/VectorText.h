#pragma once
// The text form of a 2D vector in log lines: "(x, y)" with two decimals, as the engine prints one.

#include <string>

#include "platform/math/Vector2.h"

namespace Kivo::Systems::InputSystem::VectorText {

std::string ToString(Platform::Vector2 value);

}  // namespace Kivo::Systems::InputSystem::VectorText
