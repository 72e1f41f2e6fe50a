#pragma once
// The outside locale plugin's Java class, "com.kokosoft.preciselocale.PreciseLocale", answering
// from the device profile (EngineOptions::device):
//
//   getRegion()          the region code ("DE" unless set)
//   getLanguage()        the system language's ISO 639-1 code ("en"; "zh" for the Chinese ones,
//                        "" for Unknown)
//   getLanguageID()      language and region joined by "_" ("en_DE")
//   getCurrencyCode()    the profile's currencyCode, else the region's ("EUR" in the euro area,
//                        "USD" in the United States, ...; "USD" for a region not listed)
//   getCurrencySymbol()  the profile's currencySymbol, else the region's currency's ("€", "$", ...)
//
// Without an engine each throws AndroidJavaException (java.lang.IllegalStateException).

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/app/SystemLanguage.h"

namespace Platform {

class PreciseLocalePlugin {
public:
    static constexpr std::string_view ClassName = "com.kokosoft.preciselocale.PreciseLocale";

    static std::shared_ptr<const JavaClass> MakeClass();
    static std::string LanguageCode(SystemLanguage language);
};

}  // namespace Platform
