/*
 * Formats both components with two fixed decimals, so (1, 2.5) becomes "(1.00, 2.50)".
 */
#include "kivo/systems/inputsystem/VectorText.h"

#include <fmt/format.h>

namespace Kivo::Systems::InputSystem::VectorText {

std::string ToString(Platform::Vector2 value) { return fmt::format("({0:.2f}, {1:.2f})", value.x, value.y); }

}  // namespace Kivo::Systems::InputSystem::VectorText
