#pragma once
// A pre-prompt popup component: it runs the callback it is given when the player goes on. A
// component base here, so the popup's object can be asked for it.

#include "platform/scene/Component.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Privacy {

class IPreATTPopup : public Platform::Component {
public:
    virtual const Tools::Internal::Action& PopupCallback() const { return _popupCallback; }
    virtual void SetPopupCallback(const Tools::Internal::Action& callback) { _popupCallback = callback; }

protected:
    IPreATTPopup() = default;

    Tools::Internal::Action _popupCallback;
};

}  // namespace Velmo::Ostrel::Privacy
