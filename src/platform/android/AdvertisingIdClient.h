#pragma once
// The platform's advertising-id client on the Java side,
// "com.google.android.gms.ads.identifier.AdvertisingIdClient". Its static
// getAdvertisingIdInfo(Context) answers from the device profile (EngineOptions::device) with an
// "...AdvertisingIdClient$Info" object: isLimitAdTrackingEnabled() and getId() (the id of zeros
// while tracking is limited, as current systems give it). When the profile names a failure, the
// call throws AndroidJavaException (java.io.IOException) with that text instead, as a device
// without the services it needs does.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class AdvertisingIdClient {
public:
    static constexpr std::string_view ClassName = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
    static constexpr std::string_view InfoClassName = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";
    static constexpr std::string_view LimitedId = "00000000-0000-0000-0000-000000000000";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
