/*
 * Binds the SDK-store template to text, adding only the ordering; reading, conversion and writing
 * come from the base class.
 */
#pragma once
// Text SDK-store entries: "" when missing.

#include <cstdint>
#include <string>

#include "sdk/cloud/PersistentDataTypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

class PersistentDataStringOperator final : public PersistentDataTypeOperator<std::string> {
public:
    std::int32_t Compare(const std::string& a, const std::string& b) const override;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
