#pragma once
// The reasons a banner may not exist or be seen, as bit flags. Destroy and Hide are the masks the
// banner's existence and visibility test; NoSafeArea the ones that release the bottom area.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Monetization::Internal {

enum class BannerBlocker : std::int32_t {
    None = 0,
    Network = 1,
    Orientation = 2,
    Deactivate = 4,
    ManualDestroy = 8,
    ManualHide = 16,
    FullscreenAd = 32,
    NoSafeArea = 14,
    NoBannerArea = 16,
    Destroy = 15,
    Hide = 16,
};

constexpr BannerBlocker operator|(BannerBlocker a, BannerBlocker b) {
    return static_cast<BannerBlocker>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr BannerBlocker operator&(BannerBlocker a, BannerBlocker b) {
    return static_cast<BannerBlocker>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr BannerBlocker operator~(BannerBlocker a) { return static_cast<BannerBlocker>(~static_cast<std::int32_t>(a)); }
// Whether any flag of the mask is set.
constexpr bool Any(BannerBlocker value, BannerBlocker mask) { return (value & mask) != BannerBlocker::None; }

// The names of the set flags joined by ", ", a whole mask (Destroy, Hide) standing for its
// flags; "None" for none.
std::string ToString(BannerBlocker value);

}  // namespace Velmo::Ostrel::Monetization::Internal
