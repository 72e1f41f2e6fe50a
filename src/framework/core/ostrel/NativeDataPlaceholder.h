#pragma once

#include "framework/core/ostrel/INativeDataWrapper.h"

namespace Velmo::Tamber::Ostrel {

// Without the SDK the device tells nothing: version "0.0.1", no store address, a phone, every size
// and count 0, no safe area and no screen.
class NativeDataPlaceholder : public INativeDataWrapper {
public:
    std::string VersionCode() override { return "0.0.1"; }
    std::string StoreURL() override { return {}; }
    bool IsTablet() override { return false; }
    bool IsDarkModeOn() override { return false; }
    int FontSize() override { return 0; }
    int DisplaySize() override { return 0; }
    Platform::Rect SafeArea() override { return {}; }
    Platform::Vector2Int ScreenSize() override { return {}; }
    float PrefsFileSize() override { return 0; }
    float AllPrefsFileSize() override { return 0; }
    int PrefsCount() override { return 0; }
    float AppSize() override { return 0; }
    float DataSize() override { return 0; }
    float CacheSize() override { return 0; }
    float SubstitutePrefsFileSize() override { return 0; }
    int SubstitutePrefsCount() override { return 0; }
};

}  // namespace Velmo::Tamber::Ostrel
