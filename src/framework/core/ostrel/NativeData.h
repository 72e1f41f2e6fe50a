#pragma once
// The framework's facade over the SDK's device and app facts: bound on first use (the first read of
// any of them) to the bridge's wrapper, by its name WrapperTypeName, or, without the bridge, to its
// placeholder. The game's tablet check reads IsTablet.

#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/math/Vector2Int.h"

namespace Velmo::Tamber::Ostrel {

class NativeData {
public:
    NativeData() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.NativeDataWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::string VersionCode();
    static std::string StoreURL();
    static bool IsTablet();
    static bool IsDarkModeOn();
    static int FontSize();
    static int DisplaySize();
    static Platform::Rect SafeArea();
    static Platform::Vector2Int ScreenSize();
    static float PrefsFileSize();
    static float AllPrefsFileSize();
    static int PrefsCount();
    static float AppSize();
    static float DataSize();
    static float CacheSize();
    static float SubstitutePrefsFileSize();
    static int SubstitutePrefsCount();

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();
};

}  // namespace Velmo::Tamber::Ostrel
