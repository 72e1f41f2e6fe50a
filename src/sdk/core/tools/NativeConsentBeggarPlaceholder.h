#pragma once
// The tracking re-enable prompt where the platform has none: nothing shows and no answer comes.

#include "sdk/core/tools/internal/BaseNativeConsentBeggar.h"

namespace Velmo::Ostrel::Tools {

class NativeConsentBeggarPlaceholder : public Internal::BaseNativeConsentBeggar {
public:
    void ShowEnableTrackingPopup(const std::string&, const std::string&, const Internal::Action&,
                                 const Internal::Action&) override {}
};

}  // namespace Velmo::Ostrel::Tools
