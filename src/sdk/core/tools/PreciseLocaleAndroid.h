#pragma once
// The device's locale on Android, from the outside locale plugin's Java class
// "com.kokosoft.preciselocale.PreciseLocale". Built so far: the region; the language and currency
// are the placeholder's until the plugin's other reads are built.

#include "sdk/core/tools/PreciseLocalePlaceholder.h"

namespace Velmo::Ostrel::Tools {

class PreciseLocaleAndroid : public PreciseLocalePlaceholder {
public:
    static constexpr const char* PluginClass = "com.kokosoft.preciselocale.PreciseLocale";

    std::string GetRegion() override;
};

}  // namespace Velmo::Ostrel::Tools
