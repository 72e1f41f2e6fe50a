/*
 * Ends the popup step inside the setter itself, so no callback is ever stored and the getter has
 * only an empty one to return.
 */
#include "sdk/privacy/PreATTEmptyPopup.h"

#include "platform/scene/SceneManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Privacy {

const Tools::Internal::Action& PreATTEmptyPopup::PopupCallback() const {
    static const Tools::Internal::Action none;
    return none;
}

void PreATTEmptyPopup::SetPopupCallback(const Tools::Internal::Action& callback) {
    Platform::Destroy(this);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback);
}

}  // namespace Velmo::Ostrel::Privacy
