#pragma once
// An SDK text put into its field with every "%@" replaced by the publisher's name
// (OstrelData.PublisherName; InternalLocalizedText.h).

#include "sdk/core/tools/internal/InternalLocalizedText.h"

namespace Velmo::Ostrel::Tools::Internal {

class InternalPubLocalizedText : public InternalLocalizedText {
protected:
    std::string Shown(std::string text) const override;
};

}  // namespace Velmo::Ostrel::Tools::Internal
