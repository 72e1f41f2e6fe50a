#pragma once

#include <cstdint>
#include <string>

namespace Kivo::Core::Development {

// Where EnsureComponent looks for a missing component reference.
enum class ValidationSearchTarget : std::int32_t { Self = 0, SelfOrChildren = 1, Scene = 2, Parent = 3, ParentRecursive = 4 };

// The member's name ("SelfOrChildren"), or the number of any other value.
std::string ValidationSearchTargetName(ValidationSearchTarget target);

}  // namespace Kivo::Core::Development
