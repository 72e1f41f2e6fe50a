#pragma once
// The tutorials' object templates: the shared background "Onboarding/Background" (a canvas above
// the screens with a full-screen circle-mask dim and its hole), the collect tutorial's hand
// "Onboarding/CollectHand", the instructions "Onboarding/ZoomInfo", "Onboarding/MoveInfo" and
// "Onboarding/ItemBarInfo", the skill tutorials' panels "Onboarding/HintInfo" and
// "Onboarding/CompassInfo", which sit at the height of their target, "Onboarding/Overlay", an
// overlay view that lifts objects above the dim, whose own canvas and raycaster let a lifted button
// take presses (its own dim, "Background", is for callers that do not hide it), and the mushroom
// tutorial's own dim "Onboarding/MushroomMask" (a canvas above the screens with a circle-mask dim)
// and its explanation "Onboarding/MushroomInfo" beside the gameplay screen's mushroom panel.
// Nothing else takes presses: taps reach the level through the dim.

#include <string_view>

namespace ZuvodoRazidav::Onboarding {

class OnboardingTemplates {
public:
    OnboardingTemplates() = delete;

    static constexpr std::string_view Background = "Onboarding/Background";
    static constexpr std::string_view CollectHand = "Onboarding/CollectHand";
    static constexpr std::string_view ZoomInfo = "Onboarding/ZoomInfo";
    static constexpr std::string_view MoveInfo = "Onboarding/MoveInfo";
    static constexpr std::string_view HintInfo = "Onboarding/HintInfo";
    static constexpr std::string_view CompassInfo = "Onboarding/CompassInfo";
    static constexpr std::string_view ItemBarInfo = "Onboarding/ItemBarInfo";
    static constexpr std::string_view Overlay = "Onboarding/Overlay";
    static constexpr std::string_view MushroomMask = "Onboarding/MushroomMask";
    static constexpr std::string_view MushroomInfo = "Onboarding/MushroomInfo";
    // Above every screen of the main canvas.
    static constexpr int BackgroundSortingOrder = 500;

    static void Register();
};

}  // namespace ZuvodoRazidav::Onboarding
