#pragma once
// The locale where the platform has no locale plugin: the United States in English, in dollars.

#include "sdk/core/tools/BasePreciseLocale.h"

namespace Velmo::Ostrel::Tools {

class PreciseLocalePlaceholder : public BasePreciseLocale {
public:
    std::string GetRegion() override { return "US"; }
    std::string GetLanguage() override { return "en"; }
    std::string GetLanguageID() override { return "en_US"; }
    std::string GetCurrencyCode() override { return "USD"; }
    std::string GetCurrencySymbol() override { return "$"; }
};

}  // namespace Velmo::Ostrel::Tools
