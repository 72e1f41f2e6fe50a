#pragma once
// A locator's definition tables, which its definitions change as they are completed and bound.

#include <memory>
#include <vector>

#include "framework/core/servicelocator/ServiceInitializer.h"
#include "framework/core/servicelocator/ServiceType.h"
#include "kivo/core/tools/OrderedDictionary.h"

namespace Velmo::Tamber::ServiceLocator {

class TargetTypeServiceInitializer;

struct ServiceTables {
    // The definitions not created yet, by their main key.
    Kivo::Core::Tools::OrderedDictionary<ServiceType, std::shared_ptr<ServiceInitializer>> serviceInitializers;
    // One lazy entry per key a definition will be entered under.
    Kivo::Core::Tools::OrderedDictionary<ServiceType, std::shared_ptr<TargetTypeServiceInitializer>>
        serviceTargetInitializers;
    // Every definition made, kept alive for the installers that hold them after they left the table.
    std::vector<std::shared_ptr<ServiceInitializer>> made;
};

}  // namespace Velmo::Tamber::ServiceLocator
