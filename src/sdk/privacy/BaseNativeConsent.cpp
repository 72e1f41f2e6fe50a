/*
 * Answers an opt-in request within the call itself, without any prompt; a platform that asks must
 * override it.
 */
#include "sdk/privacy/BaseNativeConsent.h"

#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Privacy {

void BaseNativeConsent::NativeConsentOptIn(const StatusListener& callback) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, AuthorizationStatus::Authorized);
}

}  // namespace Velmo::Ostrel::Privacy
