#pragma once
// The banner while the player is ad-free or the admin forced ads off.

#include "sdk/monetization/internal/BannerPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BannerVipPlaceholder : public BannerPlaceholder {
protected:
    std::string Message() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
