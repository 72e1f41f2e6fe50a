#pragma once
// The device's locale on Android, from the static reads of the outside locale plugin's Java class
// "com.kokosoft.preciselocale.PreciseLocale", whose reference the service takes when it is made.
// Java failures reach the caller.

#include <string>

#include "platform/android/AndroidJavaClass.h"
#include "sdk/core/tools/BasePreciseLocale.h"

namespace Velmo::Ostrel::Tools {

class PreciseLocaleAndroid : public BasePreciseLocale {
public:
    static constexpr const char* PluginClass = "com.kokosoft.preciselocale.PreciseLocale";

    PreciseLocaleAndroid() : _plugin(PluginClass) {}

    std::string GetRegion() override { return _plugin.CallStatic<std::string>("getRegion"); }
    std::string GetLanguage() override { return _plugin.CallStatic<std::string>("getLanguage"); }
    std::string GetLanguageID() override { return _plugin.CallStatic<std::string>("getLanguageID"); }
    std::string GetCurrencyCode() override { return _plugin.CallStatic<std::string>("getCurrencyCode"); }
    std::string GetCurrencySymbol() override { return _plugin.CallStatic<std::string>("getCurrencySymbol"); }

private:
    Platform::AndroidJavaClass _plugin;
};

}  // namespace Velmo::Ostrel::Tools
