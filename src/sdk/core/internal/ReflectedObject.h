#pragma once
// The SDK's classes made by type name derive from the platform's root of them
// (platform/object/ReflectedObject.h).

#include "platform/object/ReflectedObject.h"

namespace Velmo::Ostrel::Core::Internal {

using Platform::ReflectedObject;

}  // namespace Velmo::Ostrel::Core::Internal
