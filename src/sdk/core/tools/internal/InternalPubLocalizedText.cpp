/*
 * Reads the publisher's name when the text is shown, so OstrelData must be available by Awake.
 */
#include "sdk/core/tools/internal/InternalPubLocalizedText.h"

#include "sdk/core/OstrelData.h"

namespace Velmo::Ostrel::Tools::Internal {

std::string InternalPubLocalizedText::Shown(std::string text) const {
    return ReplaceMarker(std::move(text), Core::OstrelData::Instance().PublisherName);
}

}  // namespace Velmo::Ostrel::Tools::Internal
