#pragma once
// The service that shows the tracking re-enable prompt for NativeConsentBeggar: the title and
// message with two choices, the positive callback for going to the settings and the negative one
// for being asked later. Neither platform of this build shows a prompt.

#include <string>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseNativeConsentBeggar : public Core::Internal::ReflectedObject {
public:
    virtual void ShowEnableTrackingPopup(const std::string& title, const std::string& message,
                                         const Action& positiveCallback, const Action& negativeCallback) = 0;

protected:
    BaseNativeConsentBeggar() = default;
};

}  // namespace Velmo::Ostrel::Tools::Internal
