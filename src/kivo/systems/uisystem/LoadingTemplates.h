#pragma once
// The app's loading views: full-screen canvas groups with a raw image child, drawn above every
// screen of the main canvas and catching every press while shown. Registered by name in
// Platform::PrefabLibrary, where UIAdminConfig's LoadingTemplate and LevelLoadingTemplate find them.

#include <string_view>

namespace Platform {
class GameObject;
}

namespace Kivo::Systems::UISystem {

class LoadingTemplates {
public:
    static constexpr std::string_view LoadingViewName = "UI/LoadingView";
    static constexpr std::string_view LevelLoadingViewName = "UI/LevelLoadingView";
    // Above the screens' own sorting orders (0 up to the stack's size).
    static constexpr int SortingOrder = 5000;

    // Registers both views under the names above; call at start-up, before the config is read.
    static void RegisterDefaultLoadingTemplates();

    // Opaque at once, for the start-up picture (a white raw image that shows its texture).
    static void BuildLoadingView(Platform::GameObject& root);
    // Transparent until faded in, over a near-black raw image.
    static void BuildLevelLoadingView(Platform::GameObject& root);
};

}  // namespace Kivo::Systems::UISystem
