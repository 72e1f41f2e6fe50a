/*
 * Connects two buttons to GdprManager's static actions in two steps: SetButtons stores them and
 * Start adds the handlers, so buttons set after Start get none.
 */
#include "sdk/privacy/BasePrivacyCaller.h"

#include "sdk/privacy/GdprManager.h"

namespace Velmo::Ostrel::Privacy {

void BasePrivacyCaller::SetButtons(Platform::UI::Button* consentButton, Platform::UI::Button* revokeButton) {
    _consentButton = Platform::Ref<Platform::UI::Button>(consentButton);
    _revokeButton = Platform::Ref<Platform::UI::Button>(revokeButton);
}

void BasePrivacyCaller::Start() {
    // A button that was not set or is already gone is skipped.
    if (Platform::UI::Button* consent = _consentButton.GetOrNull()) consent->onClick.Add(&GdprManager::ApplyConsent);
    if (Platform::UI::Button* revoke = _revokeButton.GetOrNull()) revoke->onClick.Add(&GdprManager::RevokeConsent);
}

}  // namespace Velmo::Ostrel::Privacy
