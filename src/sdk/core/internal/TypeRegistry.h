#pragma once
// The SDK finds its classes by name in the platform's registry (platform/object/TypeRegistry.h).
// The classes of this build that the SDK makes (BuiltInTypes.cpp) are handed to the registry by
// every file that reads this header, so they are in before the SDK's first lookup.

#include "platform/object/TypeRegistry.h"
#include "sdk/core/internal/RegisteredType.h"

namespace Velmo::Ostrel::Core::Internal {

using Platform::TypeRegistry;

// Registers the classes of this build that the SDK finds by name.
void RegisterBuiltInTypes();

namespace Detail {
inline const bool BuiltInTypesAdded = (TypeRegistry::AddBuiltInTypes(&RegisterBuiltInTypes), true);
}

}  // namespace Velmo::Ostrel::Core::Internal
