#pragma once
// Tracking authorization on Android: never a prompt, always Authorized. The advertising id comes
// from the platform's advertising-id client on the Java side, synchronously: limited ad tracking
// calls nothing back; a failure calls back with an empty id, false and the failure's text.

#include "sdk/privacy/BaseNativeConsent.h"

namespace Velmo::Ostrel::Privacy {

class NativeConsentAndroid : public BaseNativeConsent {
public:
    static constexpr const char* AdvertisingIdClientClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    AuthorizationStatus GetAuthorizationStatus() override { return AuthorizationStatus::Authorized; }
    void GetAdIdAsync(AdIdCallback callback) override;
    void OpenSettings() override;
};

}  // namespace Velmo::Ostrel::Privacy
