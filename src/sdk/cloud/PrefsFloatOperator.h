#pragma once
// 32-bit float preference entries: 0 when missing; a cloud value converts from a number or a
// decimal text.

#include "sdk/cloud/PrefsTypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

class PrefsFloatOperator final : public PrefsTypeOperator<float> {
public:
    std::int32_t Compare(const float& a, const float& b) const override;
    float ReadPrefs(std::string_view key, const float& fallback) const override;
    void SetPrefs(std::string_view key, const float& value) const override;
    float GetTypedValue(const JsonObject& value) const override;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
