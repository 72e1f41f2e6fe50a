#pragma once
// The sub-context's installer, named by the context template: the pool of plain example objects
// and the sub-context's own host component.

#include "framework/core/servicelocator/Installer.h"

namespace Velmo::Tamber::Example {

class ExampleInstaller : public ServiceLocator::Installer {
public:
    void Install(ServiceLocator::Context& context) override;
};

}  // namespace Velmo::Tamber::Example
