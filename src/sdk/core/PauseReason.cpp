/*
 * Names a flag set by greedy matching: the table is walked from the widest value down, and each
 * member whose bits are all still left takes them out of the remainder. The names come out in
 * descending order, so they are joined from the back.
 */
#include "sdk/core/PauseReason.h"

#include <array>
#include <utility>

namespace Velmo::Ostrel::Core {

namespace {
// Largest first, so that a combined member takes its bits before the single ones.
constexpr std::array<std::pair<PauseReason, const char*>, 11> Members{{
    {PauseReason::All, "All"},
    {PauseReason::Internal, "Internal"},
    {PauseReason::SettingsOpened, "SettingsOpened"},
    {PauseReason::Share, "Share"},
    {PauseReason::NotificationConsent, "NotificationConsent"},
    {PauseReason::InAppRating, "InAppRating"},
    {PauseReason::NativeConsent, "NativeConsent"},
    {PauseReason::Purchase, "Purchase"},
    {PauseReason::RewardedVideo, "RewardedVideo"},
    {PauseReason::Interstitial, "Interstitial"},
    {PauseReason::Unknown, "Unknown"},
}};
}  // namespace

std::string PauseReasonText(PauseReason reason) {
    if (reason == PauseReason::None) return "None";
    PauseReason left = reason;
    std::array<const char*, Members.size()> taken{};
    std::size_t count = 0;
    for (const auto& [member, name] : Members) {
        // For 258 (2 + 256), All and Internal fail, SettingsOpened leaves 2 and Interstitial
        // leaves 0.
        if ((left & member) == member && HasAny(left, member)) {
            taken[count++] = name;
            left = left & ~member;
        }
    }
    // The whole input is printed, not the remainder: 513 gives "513".
    if (left != PauseReason::None) return std::to_string(static_cast<std::int32_t>(reason));
    std::string text;
    for (std::size_t i = count; i-- > 0;) {
        if (!text.empty()) text += ", ";
        text += taken[i];
    }
    return text;
}

}  // namespace Velmo::Ostrel::Core
