#pragma once
// The SDK's plain templates of the two bottom strips, which the shipped "ResourceData" names:
//
//   "Ostrel/SafeArea"     the safe strip (SafeArea) along the bottom edge, with its penalty skin
//                         ("PenaltySkin", hidden): the soft no-connection banner ("SoftBanner", an
//                         amber strip with its line) and the hard one ("HardBanner", three red
//                         pictures in turn, NoConnectionHardBanner, under its line)
//   "Ostrel/BannerArea"   the background strip (BannerArea) with its image and a hidden close
//                         button ("CloseButton") at its upper right corner
//
// Both start with no height. Main thread.

#include <string_view>

namespace Velmo::Ostrel::Monetization {

class BottomAreaTemplates {
public:
    BottomAreaTemplates() = delete;

    static constexpr std::string_view SafeAreaName = "Ostrel/SafeArea";
    static constexpr std::string_view BannerAreaName = "Ostrel/BannerArea";
    static constexpr std::string_view SoftBannerText = "No internet connection";
    static constexpr std::string_view HardBannerText = "Connect to the internet to keep playing";
    static constexpr int HardBannerPictureCount = 3;

    // Registers each of them whose name has no template yet, so an app's own of that name stays.
    static void RegisterMissing();
};

}  // namespace Velmo::Ostrel::Monetization
