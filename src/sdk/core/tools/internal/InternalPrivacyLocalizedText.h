#pragma once
// An SDK text put into its field with every "%@" removed (InternalLocalizedText.h).

#include "sdk/core/tools/internal/InternalLocalizedText.h"

namespace Velmo::Ostrel::Tools::Internal {

class InternalPrivacyLocalizedText : public InternalLocalizedText {
protected:
    std::string Shown(std::string text) const override { return ReplaceMarker(std::move(text), ""); }
};

}  // namespace Velmo::Ostrel::Tools::Internal
