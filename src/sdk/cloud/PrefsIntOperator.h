#pragma once
// 32-bit integer preference entries: 0 when missing; a cloud value converts from an integer, a real
// (rounded to the nearest, halves to even) or a decimal text.

#include <cstdint>

#include "sdk/cloud/PrefsTypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

class PrefsIntOperator final : public PrefsTypeOperator<std::int32_t> {
public:
    std::int32_t Compare(const std::int32_t& a, const std::int32_t& b) const override;
    std::int32_t ReadPrefs(std::string_view key, const std::int32_t& fallback) const override;
    void SetPrefs(std::string_view key, const std::int32_t& value) const override;
    std::int32_t GetTypedValue(const JsonObject& value) const override;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
