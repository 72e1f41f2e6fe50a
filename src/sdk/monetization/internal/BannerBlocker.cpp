/*
 * Writes a set of blocker flags as readable text by taking known names out of the value until
 * nothing is left.
 */
#include "sdk/monetization/internal/BannerBlocker.h"

#include <utility>
#include <vector>

namespace Velmo::Ostrel::Monetization::Internal {

// For example 18 matches ManualHide (16), leaving 2, then Orientation, and is written as
// "Orientation, ManualHide".
std::string ToString(BannerBlocker value) {
    if (value == BannerBlocker::None) return "None";
    // As an enumeration's flag text is made: the largest names first, a mask standing for its
    // flags, then written from the smallest.
    static constexpr std::pair<BannerBlocker, const char*> Names[] = {
        {BannerBlocker::FullscreenAd, "FullscreenAd"}, {BannerBlocker::ManualHide, "ManualHide"},
        {BannerBlocker::Destroy, "Destroy"},           {BannerBlocker::NoSafeArea, "NoSafeArea"},
        {BannerBlocker::ManualDestroy, "ManualDestroy"}, {BannerBlocker::Deactivate, "Deactivate"},
        {BannerBlocker::Orientation, "Orientation"},   {BannerBlocker::Network, "Network"},
    };
    std::vector<const char*> found;
    BannerBlocker rest = value;
    for (const auto& [flag, name] : Names) {
        // All bits of a mask must still be left: 15 is taken whole as Destroy, so its single flags
        // no longer match, while 12 yields ManualDestroy and Deactivate.
        if ((rest & flag) != flag) continue;
        found.push_back(name);
        rest = rest & ~flag;
    }
    // A bit without a name turns the whole text into the number, so 65 gives "65" and not a
    // partial list.
    if (rest != BannerBlocker::None) return std::to_string(static_cast<std::int32_t>(value));
    std::string text;
    for (auto name = found.rbegin(); name != found.rend(); ++name) {
        if (!text.empty()) text += ", ";
        text += *name;
    }
    return text;
}

}  // namespace Velmo::Ostrel::Monetization::Internal
