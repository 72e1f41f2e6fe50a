#pragma once
// The banner while too few days have passed since the first open (its message keeps the stray quote it always had).

#include "sdk/monetization/internal/BannerPlaceholder.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BannerInsufficientDaysPlaceholder : public BannerPlaceholder {
protected:
    std::string Message() const override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
