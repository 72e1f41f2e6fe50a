#pragma once

#include "framework/core/servicelocator/IInstaller.h"

namespace Velmo::Tamber::ServiceLocator {

// An installer asset.
class AssetInstaller : public IInstaller {};

}  // namespace Velmo::Tamber::ServiceLocator
