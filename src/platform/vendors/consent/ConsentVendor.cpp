#include "platform/vendors/consent/ConsentVendor.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/android/SharedPreferences.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/vendors/VendorRole.h"
#include "platform/vendors/VendorScreen.h"
#include "platform/vendors/consent/ConsentFormView.h"
#include "platform/vendors/consent/TCFCoreSegment.h"

namespace Platform::Vendors {

using nlohmann::ordered_json;

namespace {

// What the vendor's own consent screen is: its version, its one screen, its vendor list.
constexpr int CmpVersion = 1;
constexpr int ConsentScreen = 1;
constexpr int VendorListVersion = 1;
constexpr int TcfPolicyVersion = 4;
constexpr std::uint32_t BothSpecialFeatures = 0b11;
// Purposes 2, 7, 8, 9 and 10: those that may rest on legitimate interest.
constexpr std::uint32_t LegitimateInterestPurposes = (1u << 1) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9);

constexpr std::string_view AcceptAll = "accept-all";
constexpr std::string_view RejectAll = "reject-all";

// A form on the screen until it is answered.
struct ShownForm {
    Ref<VendorScreen> screen;
    bool answered = false;
    ConsentVendor::DismissCallback onDismissed;
};

struct FormAnswer {
    std::string choice;
    std::string purposeConsents;
};

FormAnswer AnswerOf(std::string_view outcome) {
    const auto [name, argument] = VendorRole::Split(outcome);
    if (name == RejectAll) return {std::string(RejectAll), "0000000000"};
    if (name == "purposes") return {"purposes", std::string(argument)};
    return {std::string(AcceptAll), "1111111111"};
}

std::int64_t DecisecondsNow() {
    return (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / (DateTime::TicksPerMillisecond * 100);
}

std::string TCString(const FormAnswer& answer) {
    const bool acceptAll = answer.choice == AcceptAll;
    TCFCoreSegment segment;
    segment.created = segment.lastUpdated = DecisecondsNow();
    segment.cmpId = ConsentVendor::CmpId;
    segment.cmpVersion = CmpVersion;
    segment.consentScreen = ConsentScreen;
    segment.vendorListVersion = VendorListVersion;
    segment.tcfPolicyVersion = TcfPolicyVersion;
    segment.specialFeatureOptIns = acceptAll ? BothSpecialFeatures : 0;
    for (std::size_t i = 0; i < answer.purposeConsents.size(); ++i)
        if (answer.purposeConsents[i] == '1') segment.purposesConsent |= 1u << i;
    segment.purposesLITransparency = acceptAll ? LegitimateInterestPurposes : 0;
    return segment.Encode();
}

// An engine without a data folder keeps no preferences: nothing is stored and nothing can be.
bool HasStoredTCString() {
    std::optional<SharedPreferences::Value> stored;
    try {
        stored = SharedPreferences::Default().Get(ConsentVendor::TCStringKey);
    } catch (const InvalidOperationException&) {
        return false;
    }
    const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    return text && !text->empty();
}

bool Store(const FormAnswer& answer, const std::string& tcString) {
    try {
        return SharedPreferences::Default()
            .Edit()
            .Put(std::string(ConsentVendor::PurposeConsentsKey), answer.purposeConsents)
            .Put(std::string(ConsentVendor::TCStringKey), tcString)
            .Commit();
    } catch (const InvalidOperationException&) {
        return false;
    }
}

ConsentVendor::FormError ErrorOf(std::string_view outcome) {
    if (outcome == "update-error") return {"The consent information could not be updated."};
    if (outcome == "load-error") return {"The consent form could not be loaded."};
    return {"The consent form could not be shown."};
}

}  // namespace

ConsentVendor::ConsentVendor() : SimulatedVendor("consent") {}

ConsentVendor& ConsentVendor::Instance() {
    static ConsentVendor vendor;
    return vendor;
}

const char* ConsentVendor::StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "unknown";
        case ConsentStatus::NotRequired: return "not-required";
        case ConsentStatus::Required: return "required";
        case ConsentStatus::Obtained: return "obtained";
    }
    return "unknown";
}

void ConsentVendor::RecordError(std::string_view call, const FormError& error) {
    Record("answer", ordered_json{{"to", call}, {"error", error.message}});
}

void ConsentVendor::RequestConsentInfoUpdate(UpdateCallback callback) {
    Record("update_info");
    Answer([this, callback = std::move(callback)] {
        std::optional<FormError> error;
        if (Outcome() == "update-error") {
            error = ErrorOf("update-error");
            RecordError("update_info", *error);
        } else {
            Record("answer", ordered_json{{"to", "update_info"}, {"error", nullptr}});
        }
        if (callback) callback(error);
    });
}

void ConsentVendor::LoadConsentForm(LoadCallback callback) {
    Record("load_form");
    if (Outcome() == "never") return;
    Answer([this, callback = std::move(callback)] {
        const std::string outcome = Outcome();
        std::shared_ptr<const ConsentForm> form;
        std::optional<FormError> error;
        if (outcome == "load-error") {
            error = ErrorOf(outcome);
            RecordError("load_form", *error);
        } else {
            if (outcome != "no-form") form = std::make_shared<const ConsentForm>();
            Record("answer", ordered_json{{"to", "load_form"}, {"form", form != nullptr}});
        }
        if (callback) callback(form, error);
    });
}

ConsentVendor::ConsentStatus ConsentVendor::GetConsentStatus() {
    const std::string outcome = Outcome();
    ConsentStatus status;
    if (outcome == "required") status = ConsentStatus::Required;
    else if (outcome == "obtained") status = ConsentStatus::Obtained;
    else if (outcome == "not-required") status = ConsentStatus::NotRequired;
    else if (outcome == "unknown") status = ConsentStatus::Unknown;
    else status = HasStoredTCString() ? ConsentStatus::Obtained : ConsentStatus::Required;
    Record("consent_status", ordered_json{{"status", StatusName(status)}});
    return status;
}

void ConsentVendor::ShowConsentForm(const std::shared_ptr<const ConsentForm>& form, DismissCallback onDismissed) {
    if (!form) throw ArgumentNullException("form");
    Show("show_form", std::move(onDismissed));
}

void ConsentVendor::ShowPrivacyOptionsForm(DismissCallback onDismissed) {
    Show("show_privacy_options", std::move(onDismissed));
}

void ConsentVendor::Show(std::string_view call, DismissCallback onDismissed) {
    Record(call);
    if (Outcome() == "show-error") {
        Answer([this, call, onDismissed = std::move(onDismissed)] {
            const FormError error = ErrorOf("show-error");
            RecordError(call, error);
            if (onDismissed) onDismissed(error);
        });
        return;
    }
    // The form on the screen, answered once: by a click on one of its buttons, or by the outcome.
    auto shown = std::make_shared<ShownForm>();
    shown->onDismissed = std::move(onDismissed);
    auto finish = [this, call, shown](std::string_view outcome) {
        if (shown->answered) return;
        shown->answered = true;
        if (VendorScreen* screen = shown->screen.GetOrNull()) screen->Close();
        AnswerForm(call, outcome);
        if (shown->onDismissed) shown->onDismissed(std::nullopt);
    };
    ShowScreen(
        [shown, finish] {
            shown->screen = &ConsentFormView::Show([finish](ConsentFormView::Choice choice) {
                const std::string_view outcome = choice == ConsentFormView::Choice::AcceptAll ? AcceptAll : RejectAll;
                Answer([finish, outcome] { finish(outcome); });
            });
        },
        AnswerSeconds, [this, finish] { finish(Outcome()); });
}

void ConsentVendor::AnswerForm(std::string_view call, std::string_view outcome) {
    const FormAnswer answer = AnswerOf(outcome);
    const std::string tcString = TCString(answer);
    const bool stored = Store(answer, tcString);
    Record("answer", ordered_json{{"to", call},
                                  {"choice", answer.choice},
                                  {"purposeConsents", answer.purposeConsents},
                                  {"tcString", tcString},
                                  {"stored", stored}});
}

}  // namespace Platform::Vendors
