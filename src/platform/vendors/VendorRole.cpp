#include "platform/vendors/VendorRole.h"

#include <algorithm>
#include <array>

namespace Platform::Vendors {

namespace {
constexpr std::array<std::string_view, 2> analyticsOutcomes{"available", "unavailable"};
constexpr std::array<std::string_view, 1> debugConsoleOutcomes{"available"};
constexpr std::array<std::string_view, 6> adsOutcomes{"success",        "no-fill", "no-connection",
                                                      "failed-to-play", "aborted", "never"};
// The haptics package: "unavailable" is a device without a vibrator.
constexpr std::array<std::string_view, 2> hapticsOutcomes{"available", "unavailable"};
// The consent vendor (consent/ConsentVendor.h): the form's answer, the status it reports, failures.
// The engine's purchase package over the platform store (billing/BillingVendor.h): what its
// initialization, purchases and restores end with.
constexpr std::array<std::string_view, 7> billingOutcomes{"success",       "user-cancelled",     "payment-declined",
                                                          "no-connection", "nothing-to-restore", "uninitialized",
                                                          "init-failed"};
// The store's in-app review package (review/ReviewVendor.h): which step of the flow fails.
constexpr std::array<std::string_view, 3> reviewOutcomes{"success", "request-error", "launch-error"};
// The remote-configuration service (remoteconfig/RemoteConfigVendor.h): how a fetch ends.
constexpr std::array<std::string_view, 7> remoteConfigOutcomes{
    "success", "failure-invalid", "failure-throttled", "failure-error", "pending", "late", "never"};
// The attribution SDK (attribution/AttributionVendor.h): the conversion data it delivers after start.
constexpr std::array<std::string_view, 4> attributionOutcomes{"organic", "non-organic", "no-conversion",
                                                              "conversion-failure"};
// The social-network SDK (social/SocialVendor.h).
constexpr std::array<std::string_view, 4> socialOutcomes{"available", "init-failed", "login-cancelled", "graph-error"};
// The phone maker's store SDK (makerstore/MakerStore.h): how its answers end.
constexpr std::array<std::string_view, 6> makerStoreOutcomes{"success",       "user-cancelled", "payment-failed",
                                                             "details-error", "no-error-info",  "never"};
constexpr std::array<std::string_view, 12> consentOutcomes{
    "accept-all", "reject-all",  "purposes",  "required",  "obtained",   "not-required",
    "unknown",    "update-error", "load-error", "no-form", "show-error", "never"};

// "purposes" takes the answer to each of the ten purposes, "0" or "1"; no other outcome takes a word.
bool ConsentArgumentFits(std::string_view outcome, std::string_view argument) {
    if (outcome != "purposes") return argument.empty();
    return argument.size() == 10 && argument.find_first_not_of("01") == std::string_view::npos;
}

// The help-centre SDK (help-center/HelpCenterVendor.h): how its start-up and its content answer.
constexpr std::array<std::string_view, 5> helpCenterOutcomes{"available", "init-error", "help-center-off",
                                                             "content-error", "never"};

constexpr std::array<VendorRole, 12> roles{{
    {"analytics", analyticsOutcomes},
    {"debug-console", debugConsoleOutcomes},
    {"consent", consentOutcomes, &ConsentArgumentFits},
    {"ads", adsOutcomes},
    {"haptics", hapticsOutcomes},
    {"billing", billingOutcomes},
    {"review", reviewOutcomes},
    {"remote-config", remoteConfigOutcomes, nullptr, "values"},
    {"attribution", attributionOutcomes},
    {"social", socialOutcomes},
    {"maker-store", makerStoreOutcomes},
    {"help-center", helpCenterOutcomes},
}};
}  // namespace

bool VendorRole::HasOutcome(std::string_view outcome) const {
    const auto [outcomeName, argument] = Split(outcome);
    if (std::find(outcomes.begin(), outcomes.end(), outcomeName) == outcomes.end()) return false;
    if (argument.empty() && outcomeName.size() != outcome.size()) return false;  // a blank with nothing after it
    return argumentFits ? argumentFits(outcomeName, argument) : argument.empty();
}

std::pair<std::string_view, std::string_view> VendorRole::Split(std::string_view outcome) {
    const std::size_t blank = outcome.find(' ');
    if (blank == std::string_view::npos) return {outcome, {}};
    return {outcome.substr(0, blank), outcome.substr(blank + 1)};
}

const VendorRole* VendorRole::Find(std::string_view name) {
    for (const VendorRole& role : roles)
        if (role.name == name) return &role;
    return nullptr;
}

std::span<const VendorRole> VendorRole::All() { return roles; }

}  // namespace Platform::Vendors
