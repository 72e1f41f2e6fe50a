#pragma once
// The banner while no real banner serves: every request logs "Banner component is not
// initialized" under "BNR"; what the game last asked of the banner is kept in the shared flags
// (hidden until the game shows it) for the real banner to apply.

#include "sdk/monetization/IBannerController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BannerPlaceholder : public IBannerController {
public:
    static inline bool ManualDestroy = false;
    static inline bool ManualHide = true;

    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override { return false; }
    void Create() override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
