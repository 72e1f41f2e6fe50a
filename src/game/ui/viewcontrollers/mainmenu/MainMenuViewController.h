#pragma once
// The main menu, the root screen outside levels: a tab screen (the shop, the home screen, the
// journey or leaderboard tab) over a tab bar that slides in after the splash. Its view data is
// true when it is shown at the end of start-up and false on the return from a level. The stack is
// cleared at every level load and every return, so each show is a new menu whose tab choices
// follow the remote values of that moment. Once shown it hands over to the post-level
// orchestration. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/config/ButtonFeedbackConfig.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "kivo/systems/uisystem/tabcontroller/TabViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

class MainMenuViewController : public Kivo::Systems::UISystem::TabController::TabViewController {
public:
    static constexpr std::string_view TemplateName = "MainMenu";
    static constexpr int ShopTabIndex = 0;
    // The tab bar's slide-in waits this long after the splash while the arena runs.
    static constexpr float ArenaTabBarDelay = 0.5f;

    // Registers the template under TemplateName (a later registration replaces it): the shop, home
    // and leaderboard tabs (the journey tab in its place when wanted) over a bar of three buttons.
    static void RegisterTemplate();

    // Before the tabs are built: the variant shop at tab 0 while the shop bundle is on, the
    // journey or the leaderboard at the journey index with its icon and label, the bar's
    // off-screen position. Fewer templates than the journey index needs logs an error and leaves
    // the templates and the bar as they are. Unset candidate templates leave their tab as it is.
    void Initialize() override;
    // The current tab without animation, the menu music, the home tab's show sequence, and after
    // the splash the tab bar's slide-in.
    void OnShow() override;
    // Starts MetaActions without awaiting it.
    void OnAfterShow() override;
    // Plays the button feedback preset's sound and vibration.
    std::function<void()> ButtonFeedback() const override;

    // Once at start-up, when the splash has faded: the home tab's icon entry.
    virtual void PlayHomeAnimation();
    void PlayTabBarAnimation();
    // The journey's theme as the home background, then the bar's slide-in.
    void ApplyJourneyTheme(const std::shared_ptr<const Platform::Prefab>& themeTemplate);
    void ReplaceHomeBackground(const std::shared_ptr<const Platform::Prefab>& backgroundTemplate);
    // Awaits the post-level orchestration; its failure fails the task.
    Platform::Task<> MetaActions();

    // The home tab found at the last show (or home animation).
    Home::HomeViewController* HomeView() const { return _homeViewController.GetOrNull(); }
    Common::EnterScreenViewControllerChild* TabBarEnterView() const { return TabBarEnterView_.GetOrNull(); }

    // --- Designer settings ---
    void SetFeedbackType(Config::ButtonFeedbackConfig::ButtonType type) { FeedbackType_ = type; }
    void SetTabBarEnterView(Common::EnterScreenViewControllerChild* view) { TabBarEnterView_ = view; }
    void SetVariantShopTabTemplate(std::optional<Kivo::Systems::UISystem::ViewControllerTemplate> shop) {
        VariantShopTabTemplate_ = std::move(shop);
    }
    int JourneyTabIndex() const { return JourneyTabIndex_; }
    void SetJourneyTabIndex(int index) { JourneyTabIndex_ = index; }
    void SetJourneyTabTemplate(std::optional<Kivo::Systems::UISystem::ViewControllerTemplate> journey) {
        JourneyTabTemplate_ = std::move(journey);
    }
    void SetLeaderboardTabTemplate(std::optional<Kivo::Systems::UISystem::ViewControllerTemplate> leaderboard) {
        LeaderboardTabTemplate_ = std::move(leaderboard);
    }
    void SetJourneyTab(Platform::RectTransform* icon, Platform::GameObject* text) {
        JourneyTabIcon_ = icon;
        JourneyTabText_ = text;
    }
    void SetLeaderboardTab(Platform::RectTransform* icon, Platform::GameObject* text) {
        LeaderboardTabIcon_ = icon;
        LeaderboardTabText_ = text;
    }

private:
    Home::HomeViewController* FindHome();
    void ChooseJourneyTab(std::vector<Kivo::Systems::UISystem::ViewControllerTemplate>& templates);

    Config::ButtonFeedbackConfig::ButtonType FeedbackType_ = Config::ButtonFeedbackConfig::ButtonType::Basic;
    Platform::Ref<Common::EnterScreenViewControllerChild> TabBarEnterView_;
    std::optional<Kivo::Systems::UISystem::ViewControllerTemplate> VariantShopTabTemplate_;
    int JourneyTabIndex_ = 2;
    std::optional<Kivo::Systems::UISystem::ViewControllerTemplate> JourneyTabTemplate_;
    std::optional<Kivo::Systems::UISystem::ViewControllerTemplate> LeaderboardTabTemplate_;
    Platform::Ref<Platform::RectTransform> JourneyTabIcon_;
    Platform::Ref<Platform::RectTransform> LeaderboardTabIcon_;
    Platform::Ref<Platform::GameObject> JourneyTabText_;
    Platform::Ref<Platform::GameObject> LeaderboardTabText_;

    Platform::Ref<Home::HomeViewController> _homeViewController;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
