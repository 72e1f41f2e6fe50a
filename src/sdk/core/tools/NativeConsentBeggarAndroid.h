#pragma once
// The tracking re-enable prompt on Android: there is no platform prompt for it, so nothing shows
// and no answer comes.

#include "sdk/core/tools/internal/BaseNativeConsentBeggar.h"

namespace Velmo::Ostrel::Tools {

class NativeConsentBeggarAndroid : public Internal::BaseNativeConsentBeggar {
public:
    void ShowEnableTrackingPopup(const std::string&, const std::string&, const Internal::Action&,
                                 const Internal::Action&) override {}
};

}  // namespace Velmo::Ostrel::Tools
