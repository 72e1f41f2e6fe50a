/*
 * Builds the leaderboard tab from fixed parts: MakeTemplate pairs the name "LeaderboardTab" with a
 * builder that lays a coloured backdrop, a title and an information line on the root. The builder
 * keeps no pointer to what it makes.
 */
#include "game/ui/viewcontrollers/leaderboard/LeaderboardViewController.h"

#include "game/ui/common/TemplateParts.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Leaderboard {

Kivo::Systems::UISystem::ViewControllerTemplate LeaderboardViewController::MakeTemplate() {
    using Common::TemplateParts;
    // The builder ignores its screen argument because nothing on this tab changes after it is
    // built.
    return Kivo::Systems::UISystem::ViewControllerTemplate::Make<LeaderboardViewController>(
        "LeaderboardTab", [](Platform::GameObject& root, LeaderboardViewController&) {
            TemplateParts::ScreenRoot(root);
            TemplateParts::Panel(root, "Background", {0.3f, 0.45f, 0.7f, 1});
            // The title hangs 200 units below the middle of the top edge, and the information line
            // sits in the centre.
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(root, "Title", {0.5f, 1}, {900, 160}, {0, -200}),
                                          "Label", "leaderboard", 80);
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(root, "Info", {0.5f, 0.5f}, {900, 300}),
                                          "Label", "leaderboard_info", 52);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Leaderboard
