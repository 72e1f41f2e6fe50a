#pragma once
// The device's exact locale, from one service object made on first use (PreciseLocaleAndroid on
// Android, PreciseLocalePlaceholder elsewhere); every read asks the system anew. Main thread.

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

    // A fresh process: the service is made again at the next use.
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
