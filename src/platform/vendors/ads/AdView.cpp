/*
 * Shows a full-screen ad whose close button appears only after a countdown. Show opens a
 * VendorScreen, puts the view on the same root object and has Build lay out the parts and set the
 * closing time. Update turns the time left into whole seconds, and ShowLeft changes the parts when
 * that number changes, ending with the close button in place of the countdown. A click on the
 * button only runs the caller's callback; the screen comes down when Close is called.
 */
#include "platform/vendors/ads/AdView.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vendors/VendorScreen.h"

namespace Platform::Vendors {

namespace {

constexpr Color Ink = VendorScreen::Ink;
constexpr Color SoftInk = VendorScreen::SoftInk;
constexpr Color White = VendorScreen::White;

constexpr Color Black{0, 0, 0, 1};
constexpr Color Badge{0, 0, 0, 0.55f};
constexpr Color Mark{1, 0.8f, 0.2f, 1};
constexpr Color Card{1, 1, 1, 0.94f};
constexpr Color Reward{0.1f, 0.55f, 0.25f, 1};

// The corner where the countdown stands and the close button comes.
constexpr Vector2 CornerCentre{440, 860};
constexpr Vector2 CornerSize{120, 120};

constexpr const char* RewardPending = "Watch to the end for your reward";
constexpr const char* RewardEarned = "Reward earned!";

}  // namespace

AdView& AdView::Show(AdsVendor::Format format, std::function<void()> closed) {
    const bool rewarded = format == AdsVendor::Format::Rewarded;
    VendorScreen& screen = VendorScreen::Open(rewarded ? RewardedName : InterstitialName, Black);
    auto* view = screen.GetGameObject()->AddComponent<AdView>();
    view->Build(screen, format, std::move(closed));
    return *view;
}

void AdView::Build(VendorScreen& screen, AdsVendor::Format format, std::function<void()> closed) {
    GameObject& root = *screen.GetGameObject();
    screen.Picture(VendorScreen::Stretched(root, "Picture"), PictureResource);

    GameObject& mark = VendorScreen::Part(root, "AdMark", {-450, 880}, {110, 66});
    screen.Panel(mark, Mark);
    VendorScreen::Label(VendorScreen::Stretched(mark, "Label"), "Ad", 38, Ink, TextAnchor::MiddleCenter, FontStyle::Bold);

    GameObject& badge = VendorScreen::Part(root, "Countdown", CornerCentre, CornerSize);
    screen.Panel(badge, Badge);
    _countdownBadge = &badge;
    _countdown = &VendorScreen::Label(VendorScreen::Stretched(badge, "Label"), "", 52, White, TextAnchor::MiddleCenter,
                                      FontStyle::Bold);
    // The click handler is a std::function, which may be copied; the shared flag is one for all
    // copies, so the callback runs at most once however often the button is clicked.
    auto once = std::make_shared<bool>(false);
    UI::Button& close = screen.Button(root, CloseButtonName, "\u2715", CornerCentre, CornerSize, Badge, White,
                                      [once, closed = std::move(closed)] {
                                          if (*once) return;
                                          *once = true;
                                          if (closed) closed();
                                      });
    // The button covers the same corner as the countdown badge, so it stays hidden until ShowLeft
    // swaps the two.
    _closeButton = close.GetGameObject();
    _closeButton->SetActive(false);

    const bool rewarded = format == AdsVendor::Format::Rewarded;
    GameObject& card = VendorScreen::Part(root, "Card", {0, -700}, {960, rewarded ? 380.0f : 280.0f});
    screen.Panel(card, Card);
    // Offsets from the card's centre. A rewarded card, 380 high, has lines at 100, 5 and -90, the
    // last ending at -120 above the edge at -190; the other, 280 high, has them at 45 and -50.
    const float top = rewarded ? 100 : 45;
    VendorScreen::Label(VendorScreen::Part(card, "AppName", {0, top}, {880, 100}), std::string(VendorScreen::AppName), 72,
                        Ink, TextAnchor::MiddleCenter, FontStyle::Bold);
    VendorScreen::Label(VendorScreen::Part(card, "Tagline", {0, top - 95}, {880, 60}),
                        "Find every hidden item. Free to play!", 38, SoftInk);
    if (rewarded)
        _rewardLine = &VendorScreen::Label(VendorScreen::Part(card, "RewardLine", {0, top - 190}, {880, 60}), RewardPending,
                                           38, Reward, TextAnchor::MiddleCenter, FontStyle::Bold);

    _closableAt = Time::RealtimeSinceStartup() + CountdownSeconds;
    // Fills in the countdown at once, as its label was made with empty text.
    Update();
}

// Works through the VendorScreen that Show left on the same object, so the whole root goes, this
// view included.
void AdView::Close() {
    if (auto* screen = GetGameObject()->GetComponent<VendorScreen>()) screen->Close();
}

void AdView::Update() {
    const double left = _closableAt - Time::RealtimeSinceStartup();
    // Rounded up, so 4.2 seconds left show as 5 and 0.1 as 1; zero, which brings the close button,
    // comes only when the full time has passed.
    ShowLeft(left > 0 ? static_cast<int>(std::ceil(left)) : 0);
}

void AdView::ShowLeft(int secondsLeft) {
    // Updates within the same second end here, so the text is set once per number and the final
    // swap is made once.
    if (secondsLeft == _shownLeft) return;
    _shownLeft = secondsLeft;
    UI::Text* countdown = _countdown.GetOrNull();
    if (countdown) countdown->SetText(std::to_string(secondsLeft));
    if (secondsLeft > 0) return;
    if (GameObject* badge = _countdownBadge.GetOrNull()) badge->SetActive(false);
    if (GameObject* close = _closeButton.GetOrNull()) close->SetActive(true);
    // Only a rewarded ad sets this line; for an interstitial it is null and skipped.
    if (UI::Text* reward = _rewardLine.GetOrNull()) reward->SetText(RewardEarned);
}

}  // namespace Platform::Vendors
