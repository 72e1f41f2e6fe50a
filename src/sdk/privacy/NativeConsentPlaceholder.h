#pragma once
// Tracking authorization off the device: Authorized, and the advertising id "default" at once.

#include "sdk/privacy/BaseNativeConsent.h"

namespace Velmo::Ostrel::Privacy {

class NativeConsentPlaceholder : public BaseNativeConsent {
public:
    AuthorizationStatus GetAuthorizationStatus() override { return AuthorizationStatus::Authorized; }
    void GetAdIdAsync(AdIdCallback callback) override {
        if (callback) callback("default", true, "");
    }
};

}  // namespace Velmo::Ostrel::Privacy
