#pragma once
// The service behind PreciseLocale: the device's exact region, language, language id, currency
// code and currency symbol as the system reports them, asked anew at every call.

#include <string>

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools {

class BasePreciseLocale : public Core::Internal::ReflectedObject {
public:
    virtual std::string GetRegion() = 0;
    virtual std::string GetLanguage() = 0;
    virtual std::string GetLanguageID() = 0;
    virtual std::string GetCurrencyCode() = 0;
    virtual std::string GetCurrencySymbol() = 0;

protected:
    BasePreciseLocale() = default;
};

}  // namespace Velmo::Ostrel::Tools
