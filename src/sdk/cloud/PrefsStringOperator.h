#pragma once
// Text preference entries: "" when missing; a cloud value must be a text.

#include <string>

#include "sdk/cloud/PrefsTypeOperator.h"

namespace Velmo::Ostrel::Tools::Cloud {

class PrefsStringOperator final : public PrefsTypeOperator<std::string> {
public:
    std::int32_t Compare(const std::string& a, const std::string& b) const override;
    std::string ReadPrefs(std::string_view key, const std::string& fallback) const override;
    void SetPrefs(std::string_view key, const std::string& value) const override;
    std::string GetTypedValue(const JsonObject& value) const override;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
