#pragma once

#include "framework/core/servicelocator/IInstaller.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::ServiceLocator {

// An installer class that a context names by its assembly-qualified name: made by its constructor
// without arguments from the by-name type registry (Platform::TypeRegistry::Register).
class Installer : public Platform::ReflectedObject, public IInstaller {};

}  // namespace Velmo::Tamber::ServiceLocator
