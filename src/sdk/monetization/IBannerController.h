#pragma once
// The banner, as the ads facade hands it out.

#include "sdk/monetization/IAdComponent.h"

namespace Velmo::Ostrel::Monetization {

class IBannerController : public virtual IAdComponent {
public:
    virtual bool OnScreen() const = 0;
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Velmo::Ostrel::Monetization
