#pragma once
// The locator of a platform without its own module: every slot answers its placeholder.

#include "sdk/core/internal/BaseAssemblyLocator.h"

namespace Velmo::Ostrel::Core::Internal {

class AssemblyLocatorPlaceholder : public BaseAssemblyLocator {};

}  // namespace Velmo::Ostrel::Core::Internal
