/*
 * Declares a stateless adapter that puts the SDK's device and app facts behind an interface the
 * framework can use without SDK headers.
 */
#pragma once

#include "framework/core/ostrel/INativeDataWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework reads the SDK's device and app facts, each as Tools::NativeData gives it.
class NativeDataWrapper : public Platform::ReflectedObject, public INativeDataWrapper {
public:
    // Text results are returned by value, so the caller owns its copy.
    std::string VersionCode() override;
    std::string StoreURL() override;
    bool IsTablet() override;
    bool IsDarkModeOn() override;
    int FontSize() override;
    int DisplaySize() override;
    Platform::Rect SafeArea() override;
    Platform::Vector2Int ScreenSize() override;
    float PrefsFileSize() override;
    float AllPrefsFileSize() override;
    int PrefsCount() override;
    float AppSize() override;
    float DataSize() override;
    float CacheSize() override;
    // The substitute prefs have their own size and count, separate from PrefsFileSize and
    // PrefsCount.
    float SubstitutePrefsFileSize() override;
    int SubstitutePrefsCount() override;
};

}  // namespace Velmo::Tamber::Ostrel
