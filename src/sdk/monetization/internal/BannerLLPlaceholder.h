#pragma once
// The banner while the player's progress is below the banner's minimum level.

#include "sdk/monetization/internal/BannerPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BannerLLPlaceholder : public BannerPlaceholder {
protected:
    std::string Message() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
