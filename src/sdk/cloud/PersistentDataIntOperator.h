#pragma once
// 32-bit integer SDK-store entries: 0 when missing.

#include <cstdint>
#include <string>

#include "sdk/cloud/PersistentDataTypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

class PersistentDataIntOperator final : public PersistentDataTypeOperator<std::int32_t> {
public:
    std::int32_t Compare(const std::int32_t& a, const std::int32_t& b) const override;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
