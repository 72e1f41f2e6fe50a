#pragma once
// A GUID's text (as Guid::ToString gives it) in a fixed buffer, for comparisons that must not
// allocate. Defined with Guid.

#include <array>

#include "platform/lang/Guid.h"

namespace Platform {

using GuidText = std::array<char, 36>;

GuidText ToText(const Guid& guid);

}  // namespace Platform
