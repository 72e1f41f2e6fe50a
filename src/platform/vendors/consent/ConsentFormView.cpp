#include "platform/vendors/consent/ConsentFormView.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/vendors/VendorScreen.h"

namespace Platform::Vendors {

namespace {

constexpr Color Ink = VendorScreen::Ink;
constexpr Color SoftInk = VendorScreen::SoftInk;
constexpr Color White = VendorScreen::White;

constexpr Color Dim{0, 0, 0, 0.6f};
constexpr Color Card{1, 1, 1, 1};
constexpr Color Accent{0.1f, 0.42f, 0.85f, 1};
constexpr Color Quiet{0.9f, 0.92f, 0.96f, 1};

std::string Title() { return fmt::format("{0} asks for your consent to use your personal data", VendorScreen::AppName); }

constexpr const char* Text =
    "We and our partners store and read information on this device, such as its advertising "
    "identifier, and use it to:\n"
    "\n"
    "\u2022 show personalised ads and content\n"
    "\u2022 measure ads and content\n"
    "\u2022 understand our audience and improve the game\n"
    "\n"
    "You can change your choice at any time in the game's privacy settings.";

}  // namespace

VendorScreen& ConsentFormView::Show(std::function<void(Choice)> chosen) {
    VendorScreen& screen = VendorScreen::Open(ObjectName, Dim);
    GameObject& root = *screen.GetGameObject();
    GameObject& card = VendorScreen::Part(root, "Card", {0, -120}, {960, 1180});
    screen.Panel(card, Card);
    VendorScreen::Label(VendorScreen::Part(card, "AppName", {0, 510}, {860, 60}), std::string(VendorScreen::AppName), 38,
                        Accent, TextAnchor::MiddleCenter, FontStyle::Bold);
    VendorScreen::Label(VendorScreen::Part(card, "Title", {0, 385}, {860, 150}), Title(), 48, Ink,
                        TextAnchor::MiddleCenter, FontStyle::Bold);
    VendorScreen::Label(VendorScreen::Part(card, "Text", {0, 45}, {860, 500}), Text, 34, SoftInk, TextAnchor::UpperLeft);
    // One answer, from the first click.
    auto answered = std::make_shared<bool>(false);
    auto choose = [answered, chosen = std::move(chosen)](Choice choice) {
        if (*answered) return;
        *answered = true;
        if (chosen) chosen(choice);
    };
    screen.Button(card, AcceptAllName, "Accept all", {0, -330}, {860, 124}, Accent, White,
                  [choose] { choose(Choice::AcceptAll); });
    screen.Button(card, RejectAllName, "Reject all", {0, -480}, {860, 124}, Quiet, Accent,
                  [choose] { choose(Choice::RejectAll); });
    return screen;
}

}  // namespace Platform::Vendors
