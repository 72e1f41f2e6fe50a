#pragma once
// The CMP over the consent vendor's SDK (the consent-information update, the form load and
// show, the privacy options form). A returning user (a form closed before) loads as Completed; a
// first-time user loads as Loaded when the SDK says consent is required, else NotNeeded. The
// consent queries read the stored purpose consents (all true while none is stored). The SDK's
// callbacks come on the main thread. Found by its registered name, so a build may leave it out.

#include <memory>
#include <optional>
#include <string>

#include "platform/vendors/consent/ConsentVendor.h"
#include "sdk/privacy/BaseCMP.h"

namespace Velmo::Ostrel::Privacy {

class GoogleCMP : public BaseCMP {
public:
    static constexpr const char* Module = "Ostrel.Privacy.Core";
    using Vendor = Platform::Vendors::ConsentVendor;

    std::string Name() const override { return "google"; }
    std::int64_t Id() const override { return 300; }
    void Load() override;
    void Show() override;
    void ForceShow() override { ShowPrivacyOptionsForm(); }
    bool IsAdStorageConsentGiven() override;
    bool IsAdsUserDataConsentGiven() override;
    bool IsAdsPersonalizationConsentGiven() override;
    bool IsAnalyticsConsentGiven() override;

    void ShowPrivacyOptionsForm();
    // Required, or any value outside the four.
    static bool IsConsentNeededInternal(int status);

private:
    void OnLoaded(const std::shared_ptr<const Vendor::ConsentForm>& form, const std::optional<Vendor::FormError>& error);
    void OnFormDismissed(const std::optional<Vendor::FormError>& error);
    bool ConsentFlag(int index) const;

    std::shared_ptr<const Vendor::ConsentForm> _consentForm;
    std::optional<std::string> _currentTCString;
};

}  // namespace Velmo::Ostrel::Privacy
