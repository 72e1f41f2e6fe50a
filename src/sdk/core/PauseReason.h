#pragma once
// The SDK's reasons for a pause, a flag set: the operating system's pause (Unknown, also called
// User) and the SDK's own interruptions (an advertisement, a purchase, a prompt, the settings
// page), which together make Internal. All accepts any cause.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Core {

enum class PauseReason : std::int32_t {
    None = 0,
    Unknown = 1,
    Interstitial = 2,
    RewardedVideo = 4,
    Purchase = 8,
    NativeConsent = 16,
    InAppRating = 32,
    NotificationConsent = 64,
    Share = 128,
    SettingsOpened = 256,
    Internal = 510,
    User = 1,
    All = 2147483647,
};

constexpr PauseReason operator|(PauseReason a, PauseReason b) {
    return static_cast<PauseReason>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr PauseReason operator&(PauseReason a, PauseReason b) {
    return static_cast<PauseReason>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr PauseReason operator~(PauseReason a) { return static_cast<PauseReason>(~static_cast<std::int32_t>(a)); }
// Whether the two sets share a bit.
constexpr bool HasAny(PauseReason set, PauseReason bits) { return (set & bits) != PauseReason::None; }

// The set's names in ascending value order, joined by ", ": a combined member stands for its
// bits when all of them are set (every SDK cause prints as "Internal"), bit 1 prints as
// "Unknown", the empty set as "None"; a set with a bit no member names prints as its number.
std::string PauseReasonText(PauseReason reason);

}  // namespace Velmo::Ostrel::Core
