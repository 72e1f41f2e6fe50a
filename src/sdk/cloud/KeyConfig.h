#pragma once
// How one tracked key is read and uploaded.

#include "sdk/cloud/DataType.h"
#include "sdk/cloud/UpdatePriority.h"

namespace Velmo::Ostrel::Tools::Cloud {

struct KeyConfig {
    DataType dataType = DataType::String;
    UpdatePriority updatePriority = UpdatePriority::Secondary;

    bool operator==(const KeyConfig&) const = default;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
