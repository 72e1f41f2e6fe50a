#pragma once
// The simulated consent SDK (role "consent"): it stands for the consent-management UI that asks
// the player for TCF consent. Every call is recorded (SimulatedVendor.h), each callback comes on
// the main thread in the next frame. A shown form is drawn over the app (ConsentFormView.h) and
// answered 0.5 s of realtime after the show by the outcome, as a person taking that long would, or
// by a click on its "Accept all" or "Reject all" button before that; where a player answers
// (VendorSettings::AnsweredByPlayer, the window) only the click does. An answer writes "IABTCF_PurposeConsents" (one "0" or
// "1" per purpose, ten purposes) and "IABTCF_TCString" (a TCF v2 core segment, TCFCoreSegment.h,
// created and last updated at the answer, CMP id 300, the purposes consented as answered) to the
// app's default shared preferences (android/SharedPreferences.h), where the IAB keys live.
//
// Outcomes (VendorRole.h): the form's answer, "accept-all" (the default), "reject-all" or
// "purposes DDDDDDDDDD" (ten digits 0/1, purpose 1 first); the status it reports, by default
// "required" while no TC string is stored and "obtained" once one is, or always "required",
// "obtained", "not-required" or "unknown"; failures "update-error" (the update answers an error),
// "load-error" (the load answers an error), "no-form" (the load answers neither form nor error),
// "show-error" (a show answers an error at once); and "never" (the load is never answered).
//
// Records: {"call":"update_info"}, {"call":"load_form"}, {"call":"consent_status","status":...},
// {"call":"show_form"}, {"call":"show_privacy_options"}, and for each answer {"call":"answer",
// "to": the call answered, then "error": text, or for a load "form": true/false, or for a show
// "choice", "purposeConsents", "tcString" and "stored" (whether the preferences took them)}.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class ConsentVendor : public SimulatedVendor {
public:
    enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
    struct FormError {
        std::string message;
    };
    // A loaded consent form, to be shown.
    class ConsentForm {};

    using UpdateCallback = std::function<void(const std::optional<FormError>& error)>;
    using LoadCallback =
        std::function<void(const std::shared_ptr<const ConsentForm>& form, const std::optional<FormError>& error)>;
    using DismissCallback = std::function<void(const std::optional<FormError>& error)>;

    static constexpr int CmpId = 300;
    static constexpr double AnswerSeconds = 0.5;
    static constexpr std::string_view TCStringKey = "IABTCF_TCString";
    static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";

    static ConsentVendor& Instance();
    // "unknown", "not-required", "required", "obtained".
    static const char* StatusName(ConsentStatus status);

    void RequestConsentInfoUpdate(UpdateCallback callback);
    void LoadConsentForm(LoadCallback callback);
    ConsentStatus GetConsentStatus();
    // Throws ArgumentNullException for no form.
    void ShowConsentForm(const std::shared_ptr<const ConsentForm>& form, DismissCallback onDismissed);
    void ShowPrivacyOptionsForm(DismissCallback onDismissed);

private:
    ConsentVendor();
    void Show(std::string_view call, DismissCallback onDismissed);
    // Stores the answer the outcome gives ("accept-all", "reject-all", "purposes ..." or any other
    // for the default) and records it.
    void AnswerForm(std::string_view call, std::string_view outcome);
    void RecordError(std::string_view call, const FormError& error);
};

}  // namespace Platform::Vendors
