#pragma once
// How a mediation rule combines its level and day conditions. The JSON reader takes the names in
// any case ("and", "Or"); C++ keeps "and" and "or" as operators, so the lower-case members exist
// only as texts.

#include "sdk/tools/JsonEnum.h"

namespace Velmo::Ostrel::Monetization {

enum class LogicalExpression { AND = 0, OR = 1 };

OSTREL_JSON_ENUM(LogicalExpression, AND, OR)

}  // namespace Velmo::Ostrel::Monetization
