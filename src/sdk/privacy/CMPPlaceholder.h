#pragma once
// The CMP of every case but the consent vendor's: it needs no form. The load reports NotNeeded,
// either show reports a closed form, and every consent query answers true.

#include "sdk/privacy/BaseCMP.h"

namespace Velmo::Ostrel::Privacy {

class CMPPlaceholder : public BaseCMP {
public:
    std::string Name() const override { return "placeholder"; }
    std::int64_t Id() const override { return -1; }
    void Load() override;
    void Show() override;
    void ForceShow() override;
    bool IsAdStorageConsentGiven() override { return true; }
    bool IsAdsUserDataConsentGiven() override { return true; }
    bool IsAdsPersonalizationConsentGiven() override { return true; }
    bool IsAnalyticsConsentGiven() override { return true; }
};

}  // namespace Velmo::Ostrel::Privacy
