#pragma once
// A class the SDK finds by name is one of the platform's registered types
// (platform/object/RegisteredType.h).

#include "platform/object/RegisteredType.h"
#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Core::Internal {

using Platform::RegisteredType;

}  // namespace Velmo::Ostrel::Core::Internal
