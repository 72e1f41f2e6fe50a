#pragma once
// Native alerts where the platform has none: each is logged and nothing more happens.

#include "sdk/core/tools/internal/BaseNativePopup.h"

namespace Velmo::Ostrel::Tools {

class NativePopupPlaceholder : public Internal::BaseNativePopup {
public:
    void Show(const std::string& title, const std::string& description, const NativeButton& button) override;
};

}  // namespace Velmo::Ostrel::Tools
