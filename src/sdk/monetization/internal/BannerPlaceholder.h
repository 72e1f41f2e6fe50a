#pragma once
// The banner while no real banner serves: every request logs the placeholder's message under
// "BNR" (this plain one's: "Banner component is not initialized"); what the game last asked of the
// banner is kept in the shared flags (hidden until the game shows it), which the real banner
// applies when it is activated and writes when it is deactivated. The gating placeholders derive
// from it with their own messages.

#include <string>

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

protected:
    virtual std::string Message() const;

private:
    void Note() const;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
