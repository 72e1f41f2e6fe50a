/*
 * Puts the journey's prefabs and screens into their registries in one call. ThemeBackground
 * produces a builder for each colour pair, and Register stores the three results by name before
 * letting the two popups register themselves. JourneyThemeConfig::FromJson finds templates in the
 * same library and throws on an unknown name, so this has to run before theme configs are read.
 */
#include "game/ui/viewcontrollers/journey/JourneyTemplates.h"

#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/journey/JourneyInfoViewController.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

namespace {

// A home background: a sky over a ground band, in the theme's colours.
Platform::Prefab::Builder ThemeBackground(Platform::Color sky, Platform::Color ground) {
    // The colours are captured by value because the builder is kept and may run long after
    // ThemeBackground has returned.
    return [sky, ground](Platform::GameObject& root) {
        // Anchors at opposite corners with a zero size delta make the root fill its parent
        // exactly, whatever the parent's size.
        Common::TemplateParts::RectOf(root)->SetAnchorMin({0, 0});
        Common::TemplateParts::RectOf(root)->SetAnchorMax({1, 1});
        Common::TemplateParts::RectOf(root)->SetSizeDelta({0, 0});
        root.AddComponent<Platform::UI::Image>()->SetColor(sky);
        // Fixed size, unlike the sky: 2400 wide and 700 high, anchored at the middle of the bottom
        // edge.
        Platform::GameObject* band = Common::TemplateParts::AnchoredChild(root, "Ground", {0.5f, 0}, {2400, 700});
        band->AddComponent<Platform::UI::Image>()->SetColor(ground);
    };
}

}  // namespace

void JourneyTemplates::Register() {
    using Platform::PrefabLibrary;
    PrefabLibrary::Register("Journey/Theme1", ThemeBackground({0.55f, 0.8f, 0.95f, 1}, {0.4f, 0.7f, 0.35f, 1}),
                            Platform::Prefab::Root::UI);
    PrefabLibrary::Register("Journey/Theme2", ThemeBackground({0.98f, 0.75f, 0.5f, 1}, {0.85f, 0.65f, 0.35f, 1}),
                            Platform::Prefab::Root::UI);
    PrefabLibrary::Register("Journey/Theme3", ThemeBackground({0.3f, 0.25f, 0.5f, 1}, {0.85f, 0.9f, 0.95f, 1}),
                            Platform::Prefab::Root::UI);
    JourneyThemeUnlockViewController::RegisterTemplate();
    JourneyInfoViewController::RegisterTemplate();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
