/*
 * Abstract queries about the device, the app and its storage, which NativeData forwards to
 * whichever implementation is bound.
 */
#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2Int.h"

namespace Velmo::Tamber::Ostrel {

// What the framework asks of the SDK's device and app facts.
class INativeDataWrapper {
public:
    // WrapperBinding owns the implementation through a pointer to this interface, so deleting it
    // needs a virtual destructor.
    virtual ~INativeDataWrapper() = default;
    // A query added here also needs an override in NativeDataPlaceholder, or the binding can't
    // create it.
    virtual std::string VersionCode() = 0;
    virtual std::string StoreURL() = 0;
    virtual bool IsTablet() = 0;
    virtual bool IsDarkModeOn() = 0;
    virtual int FontSize() = 0;
    virtual int DisplaySize() = 0;
    virtual Platform::Rect SafeArea() = 0;
    virtual Platform::Vector2Int ScreenSize() = 0;
    virtual float PrefsFileSize() = 0;
    virtual float AllPrefsFileSize() = 0;
    virtual int PrefsCount() = 0;
    virtual float AppSize() = 0;
    virtual float DataSize() = 0;
    virtual float CacheSize() = 0;
    virtual float SubstitutePrefsFileSize() = 0;
    virtual int SubstitutePrefsCount() = 0;
};

}  // namespace Velmo::Tamber::Ostrel
