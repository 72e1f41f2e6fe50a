#pragma once
// The platform's tracking authorization service behind NativeConsentManager: the status, whether
// the platform's own flow is over, the advertising id, and the prompt machinery of platforms that
// ask (PromptRequired). Main thread.

#include <functional>
#include <string>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/privacy/AuthorizationStatus.h"

namespace Velmo::Ostrel::Privacy {

class BaseNativeConsent : public Core::Internal::ReflectedObject {
public:
    // (advertising id, tracking enabled, error text)
    using AdIdCallback = std::function<void(const std::string&, bool, const std::string&)>;
    using StatusListener = Tools::Internal::Listener<AuthorizationStatus>;

    virtual AuthorizationStatus GetAuthorizationStatus() = 0;
    virtual bool FlowCompleted() { return true; }
    virtual void GetAdIdAsync(AdIdCallback callback) = 0;
    virtual void UpdateConversionValue(int /*value*/) {}
    virtual bool PromptRequired() { return false; }
    // Calls the callback with Authorized, isolated.
    virtual void NativeConsentOptIn(const StatusListener& callback);
    virtual bool IsPopupShownBefore() { return false; }
    virtual void OpenSettings() {}

protected:
    BaseNativeConsent() = default;
};

}  // namespace Velmo::Ostrel::Privacy
