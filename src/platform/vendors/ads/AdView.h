#pragma once
// A full-screen ad as the player sees it: the app's own picture ("Vendors/AdPicture.png" among the
// resources) under the "Ad" mark, a card with the app's name and a line about the game and, in
// the top right corner, a countdown of CountdownSeconds of realtime that then turns into the close
// button. A rewarded ad also says what watching it to the end gives. A click on the close button
// tells that the ad was closed, once; the view itself stays until Close.

#include <functional>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/vendors/ads/AdsVendor.h"

namespace Platform::Vendors {

class VendorScreen;

class AdView : public Component {
public:
    // The objects a device script finds ("waitfor InterstitialAd", "tapobject AdCloseButton").
    static constexpr std::string_view InterstitialName = "InterstitialAd";
    static constexpr std::string_view RewardedName = "RewardedAd";
    static constexpr std::string_view CloseButtonName = "AdCloseButton";
    static constexpr std::string_view PictureResource = "Vendors/AdPicture.png";
    static constexpr double CountdownSeconds = 5;

    // Opens the ad's screen (VendorScreen::Open) and starts its countdown.
    static AdView& Show(AdsVendor::Format format, std::function<void()> closed);
    // Takes the ad's screen down.
    void Close();

    // The whole seconds left before the close button comes; 0 once it is there.
    int SecondsLeft() const { return _shownLeft; }

protected:
    void Update() override;

private:
    void Build(VendorScreen& screen, AdsVendor::Format format, std::function<void()> closed);
    void ShowLeft(int secondsLeft);

    double _closableAt = 0;
    int _shownLeft = -1;
    Ref<GameObject> _countdownBadge;
    Ref<UI::Text> _countdown;
    Ref<GameObject> _closeButton;
    Ref<UI::Text> _rewardLine;
};

}  // namespace Platform::Vendors
