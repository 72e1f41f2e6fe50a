#pragma once
// A pre-prompt that shows nothing: given its callback, it removes itself and calls it at once.

#include "sdk/privacy/IPreATTPopup.h"

namespace Velmo::Ostrel::Privacy {

class PreATTEmptyPopup : public IPreATTPopup {
public:
    const Tools::Internal::Action& PopupCallback() const override;
    void SetPopupCallback(const Tools::Internal::Action& callback) override;
};

}  // namespace Velmo::Ostrel::Privacy
