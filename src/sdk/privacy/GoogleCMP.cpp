/*
 * Loads the vendor's consent form, shows it and turns the vendor's callbacks into the base class's
 * events. Load chains the information update and the form load into OnLoaded, which keeps the form
 * and reports a status through onLoadCompleted. Show needs that kept form, while
 * ShowPrivacyOptionsForm does not use it; both end in OnFormDismissed.
 */
#include "sdk/privacy/GoogleCMP.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/privacy/TCFManager.h"
#include "sdk/privacy/TCStringParser.h"
#include "sdk/core/tools/NativeData.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Core::Internal::Tag;
using Tools::Internal::ListenerControlExtensions;
}  // namespace

void GoogleCMP::Load() {
    Vendor::Instance().RequestConsentInfoUpdate([this](const std::optional<Vendor::FormError>& error) {
        // A failed update is just logged and the form load goes ahead, so the outcome reported to
        // listeners comes from OnLoaded alone.
        if (error) Core::Log::Error(Tag::PRIVACY, error->message);
        Vendor::Instance().LoadConsentForm(
            [this](const std::shared_ptr<const Vendor::ConsentForm>& form, const std::optional<Vendor::FormError>& loadError) {
                OnLoaded(form, loadError);
            });
    });
}

void GoogleCMP::OnLoaded(const std::shared_ptr<const Vendor::ConsentForm>& form,
                         const std::optional<Vendor::FormError>& error) {
    if (error) {
        OnLoadFailed("Couldn't load form: " + error->message);
        return;
    }
    if (!form) {
        OnLoadFailed("Consent form is null.");
        return;
    }
    _consentForm = form;
    _isLoaded = true;
    // Tested before the vendor's status, so a returning player is reported as Completed even if
    // the vendor says consent is required.
    if (TCFManager::HasBeenShownBefore()) {
        ListenerControlExtensions::SafeInvoke(onLoadCompleted, TCFStatus::Completed);
        return;
    }
    const int status = static_cast<int>(Vendor::Instance().GetConsentStatus());
    ListenerControlExtensions::SafeInvoke(onLoadCompleted,
                                          IsConsentNeededInternal(status) ? TCFStatus::Loaded : TCFStatus::NotNeeded);
}

// 2 needs consent and 0, 1 and 3 do not; a value outside that range, such as -1 or 4, counts as
// needed, so an unknown status leads to asking.
bool GoogleCMP::IsConsentNeededInternal(int status) { return status == 2 || status < 0 || status > 3; }

void GoogleCMP::Show() {
    if (!_consentForm) {
        OnLoadFailed("Consent form is not loaded.");
        return;
    }
    // With no new consent needed, no form appears: the caller gets Completed through
    // onLoadCompleted, and onClosed is not invoked from here.
    if (!IsCmpChangeReConsentNeeded()) {
        ListenerControlExtensions::SafeInvoke(onLoadCompleted, TCFStatus::Completed);
        return;
    }
    // Taken before the form opens, because the player's choice may rewrite the stored string;
    // OnFormDismissed compares against this copy to detect a change.
    _currentTCString = Tools::NativeData::TCString();
    Vendor::Instance().ShowConsentForm(_consentForm,
                                       [this](const std::optional<Vendor::FormError>& error) { OnFormDismissed(error); });
}

void GoogleCMP::ShowPrivacyOptionsForm() {
    Vendor::Instance().ShowPrivacyOptionsForm([this](const std::optional<Vendor::FormError>& error) {
        if (error) Core::Log::Error(Tag::PRIVACY, "Couldn't show privacy options form: " + error->message);
        OnFormDismissed(error);
    });
}

void GoogleCMP::OnFormDismissed(const std::optional<Vendor::FormError>& error) {
    if (error) {
        OnFailedToShow("Couldn't show form: " + error->message);
        return;
    }
    // The change is handled before onClosed, so listeners to the closing run after
    // OnConsentChanged. An error returns earlier and reaches none of these three steps.
    if (_currentTCString != Tools::NativeData::TCString()) OnConsentChanged();
    ListenerControlExtensions::SafeInvoke(onClosed);
    OnShown();
}

bool GoogleCMP::ConsentFlag(int index) const {
    // The stored purposes are parsed again at each query, so an answer follows the latest stored
    // value. The index order is ad storage, ads personalization, ads user data, analytics, which
    // differs from the order of the declarations.
    return TCStringParser::GetConsentModeConsents(Tools::NativeData::PurposeConsents())[index];
}
bool GoogleCMP::IsAdStorageConsentGiven() { return ConsentFlag(0); }
bool GoogleCMP::IsAdsPersonalizationConsentGiven() { return ConsentFlag(1); }
bool GoogleCMP::IsAdsUserDataConsentGiven() { return ConsentFlag(2); }
bool GoogleCMP::IsAnalyticsConsentGiven() { return ConsentFlag(3); }

}  // namespace Velmo::Ostrel::Privacy
