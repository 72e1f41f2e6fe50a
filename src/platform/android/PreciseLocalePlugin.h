#pragma once
// The outside locale plugin's Java class, "com.kokosoft.preciselocale.PreciseLocale": static
// getRegion() gives the device's region code as the device profile holds it
// (EngineOptions::device.region, "DE" unless set). Without an engine it throws
// AndroidJavaException (java.lang.IllegalStateException).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class PreciseLocalePlugin {
public:
    static constexpr std::string_view ClassName = "com.kokosoft.preciselocale.PreciseLocale";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
