#pragma once
// The device's exact locale, from one service object made on first use (the platform's locale
// plugin, PreciseLocalePlaceholder where there is none). Built so far: the facade and the
// placeholder; the Android plugin comes with the device services. Main thread.

#include <string>

#include "sdk/core/tools/BasePreciseLocale.h"

namespace Velmo::Ostrel::Tools {

class PreciseLocale {
public:
    PreciseLocale() = delete;

    static BasePreciseLocale& Instance();
    static std::string GetRegion() { return Instance().GetRegion(); }
    static std::string GetLanguage() { return Instance().GetLanguage(); }
    static std::string GetLanguageID() { return Instance().GetLanguageID(); }
    static std::string GetCurrencyCode() { return Instance().GetCurrencyCode(); }
    static std::string GetCurrencySymbol() { return Instance().GetCurrencySymbol(); }
};

}  // namespace Velmo::Ostrel::Tools
