#pragma once
// The object templates the game's settings assets name, registered before the assets are read:
// the main canvas "UI/MainCanvas" (1080 × 1920, scaled with the screen), the loading overlays
// (the engine's, and the level-loading one with the game's picture and name),
// the loading bar, the main menu, the item bar with its card, the flying copy of a collected item,
// the gameplay screen, the level-success screen, the rating popup, the skill tutorials' claim
// popups and the arena timer tutorial's popup.

#include <string_view>

#include "platform/math/Vector2.h"

namespace Platform {
class GameObject;
}

namespace ZuvodoRazidav::Main {

class GameTemplates {
public:
    GameTemplates() = delete;

    static void Register();
    // The main canvas's root: a canvas scaled with the screen from 1080 × 1920.
    static constexpr Platform::Vector2 MainCanvasReferenceResolution{1080, 1920};
    static void BuildMainCanvas(Platform::GameObject& root);
    // The SDK's admin header strip with the developer panel's trigger on it, built inactive: the
    // trigger wakes (and enables the panel) only when admin mode shows the strip.
    static void BuildAdminHeaderArea(Platform::GameObject& root);
    static void BuildSpriteItem(Platform::GameObject& root);
    // The level-loading overlay (UIAdminConfig's LevelLoadingTemplate): the engine's view over the
    // splash's picture, with the game's name and the localised "Loading..." on it.
    static constexpr std::string_view LevelLoadingViewName = "UI/GameLevelLoadingView";
    static constexpr std::string_view LoadingPicture = "UI/LoadingSplash.png";
    static void BuildLevelLoadingView(Platform::GameObject& root);
};

}  // namespace ZuvodoRazidav::Main
