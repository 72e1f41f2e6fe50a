#pragma once
// 32-bit float SDK-store entries: 0 when missing.

#include <cstdint>
#include <string>

#include "sdk/cloud/PersistentDataTypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

class PersistentDataFloatOperator final : public PersistentDataTypeOperator<float> {
public:
    std::int32_t Compare(const float& a, const float& b) const override;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
