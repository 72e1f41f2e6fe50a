/*
 * Registers the developer panel's buttons and text inputs for the game and for the engine systems.
 * Register goes through the two modules in turn, and each one is declared before its members are
 * added. Small helpers build the marker that says how a member looks (label, order, colour, tab),
 * and DevPanelMembers receives it together with the module, type and member names and the
 * functions to call. A button carries one operation, while an input carries a getter and a setter
 * that work on text.
 */
#include "game/development/devpanel/GameDevPanelMembers.h"

#include <string>
#include <string_view>

#include "game/assetbundles/cdn/CdnProvider.h"
#include "game/development/autocollect/AutoCollectHack.h"
#include "game/development/devpanel/FloatingLevelSelector.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "game/assetbundles/manifest/ManifestTargetResolver.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelFlipHelper.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventDevInputs.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/RemoteConfigManager.h"
#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"
#include "game/ui/common/KivoSafeAreaAdjuster.h"
#include "game/ui/viewcontrollers/cityrush/CityRushEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewController.h"
#include "kivo/core/devpanel/DevPanelMembers.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/localization/LocalizationAdmin.h"

namespace ZuvodoRazidav::Development::DevPanel {

namespace {

using Kivo::Core::DevPanel::DevPanelMembers;
using Kivo::Core::DevPanel::Attributes::DevPanelButtonAttribute;
using Kivo::Core::DevPanel::Attributes::DevPanelInputAttribute;
using PersistentData::PersistentDataHandler;

constexpr std::string_view GameModule = DevPanelMembers::MainModuleName;
// Used both in the game module's declaration and in RegisterEngineSystems, so the two names cannot
// drift apart.
constexpr std::string_view EngineSystemsModule = "Kivo.Systems";

// Without further arguments a button gets order 0, no colour of its own and the "General" tab.
// HideDevPanel keeps the marker's default here; HidingButton is the variant that sets it, and it
// takes no tab, so its buttons stay on "General".
DevPanelButtonAttribute Button(std::string name, int order = 0, std::optional<std::string> color = std::nullopt,
                               std::string tab = "General") {
    DevPanelButtonAttribute marker(std::move(name));
    marker.Order = order;
    marker.Color = std::move(color);
    marker.Tab = std::move(tab);
    return marker;
}

// A button whose press hides the panel first.
DevPanelButtonAttribute HidingButton(std::string name, int order, std::optional<std::string> color) {
    DevPanelButtonAttribute marker = Button(std::move(name), order, std::move(color));
    marker.HideDevPanel = true;
    return marker;
}

// The braces fill the marker by position: header, order, colour, tab. The order and the defaults
// of the last three match those of Button.
DevPanelInputAttribute Input(std::string header, int order = 0, std::optional<std::string> color = std::nullopt,
                             std::string tab = "General") {
    return {std::move(header), order, std::move(color), std::move(tab)};
}

// A property whose setter takes a view of the text.
template <std::string (*Get)(), void (*Set)(std::string_view)>
void AddViewInput(std::string_view module, std::string_view type, std::string name, DevPanelInputAttribute marker) {
    // Get and Set are template arguments, so the lambda captures nothing and each pair gets its
    // own function. The string turns into a view for the length of the call only; a setter that
    // keeps the text has to copy it.
    DevPanelMembers::AddInput(module, type, std::move(name), Get, [](const std::string& text) { Set(text); },
                              std::move(marker));
}

}  // namespace

// Nothing here checks for an earlier call, so a second one would declare the modules and add every
// member again.
void GameDevPanelMembers::Register() {
    RegisterGameModule();
    RegisterEngineSystems();
}

void GameDevPanelMembers::RegisterGameModule() {
    // Names Kivo.Systems here although RegisterEngineSystems declares it only afterwards.
    DevPanelMembers::DeclareModule(std::string(GameModule), {"Kivo.Core", std::string(EngineSystemsModule)});
    // The type and member names are plain text beside the function pointer. The compiler checks
    // the pointer but not the text, so a rename has to be carried into both by hand.
    DevPanelMembers::AddButton(GameModule, "Game", "Dev_Reset", &Main::Game::Dev_Reset, Button("Reset"));
    DevPanelMembers::AddButton(GameModule, "AutoCollectHack", "Dev_ToggleHack", &AutoCollect::AutoCollectHack::Dev_ToggleHack,
                               HidingButton("Abuser", -1000, std::string(AutoCollect::AutoCollectHack::DEV_HACK_BUTTON_COLOR)));
    // The panel is hidden first, which leaves the floating bar in view. Toggle needs
    // FloatingLevelSelector::Create to have run; before that it only logs an error.
    DevPanelMembers::AddButton(GameModule, "FloatingLevelSelector", "Toggle", &FloatingLevelSelector::Toggle,
                               HidingButton("Level Selector", 0, "blue"));
    DevPanelMembers::AddButton(GameModule, "LevelBundleTestWindow", "Toggle", &LevelBundleTestWindow::Toggle,
                               HidingButton("Bundle Tester", 0, "green"));

    // One copy of the colour for both inputs of the "Skill" tab; Input takes its strings by value,
    // so each marker gets its own.
    const std::string skillColor(PersistentDataHandler::DEV_SKILL_BUTTON_COLOR);
    DevPanelMembers::AddButton(GameModule, "PersistentDataHandler", "Dev_LogLevelDurations",
                               &PersistentDataHandler::Dev_LogLevelDurations, Button("Log Level Durations", 0, "#25ABCC"));
    // The lambda makes a plain call without arguments and drops any result, so the operation has
    // the simple shape a button needs.
    DevPanelMembers::AddButton(GameModule, "PersistentDataHandler", "Dev_SkipOnboarding",
                               [] { PersistentDataHandler::Dev_SkipOnboarding(); },
                               Button("Skip Onboarding", -1001, "#FF5733"));
    DevPanelMembers::AddInput(GameModule, "PersistentDataHandler", "Dev_HintSkill", &PersistentDataHandler::Dev_HintSkill,
                              &PersistentDataHandler::SetDev_HintSkill, Input("Hint", -996, skillColor, "Skill"));
    DevPanelMembers::AddInput(GameModule, "PersistentDataHandler", "Dev_CompassSkill",
                              &PersistentDataHandler::Dev_CompassSkill, &PersistentDataHandler::SetDev_CompassSkill,
                              Input("Compass", -995, skillColor, "Skill"));
    // The "General" inputs for level, coin and collect IDs take the neighbouring orders -9000,
    // -8999 and -8998, and the item reductions further down take -8000 and -7999. A new input can
    // be put between the two groups without renumbering either.
    DevPanelMembers::AddInput(GameModule, "PersistentDataHandler", "Dev_LevelNumber",
                              &PersistentDataHandler::Dev_LevelNumber, &PersistentDataHandler::SetDev_LevelNumber,
                              Input("Level No", -9000));
    // Has the same order as "Level No" but is on another tab. The tab is given by its text, which
    // must stay equal to the "Elite" used for the EliteRoundsEvent members below.
    DevPanelMembers::AddInput(GameModule, "PersistentDataHandler", "Dev_RoundNumber",
                              &PersistentDataHandler::Dev_RoundNumber, &PersistentDataHandler::SetDev_RoundNumber,
                              Input("Round No", -9000, "FF0000", "Elite"));
    DevPanelMembers::AddInput(GameModule, "PersistentDataHandler", "Dev_CoinCount", &PersistentDataHandler::Dev_CoinCount,
                              &PersistentDataHandler::SetDev_CoinCount, Input("Coin", -8999));
    DevPanelMembers::AddInput(GameModule, "PersistentDataHandler", "Dev_CollectItems",
                              &PersistentDataHandler::Dev_CollectItems, &PersistentDataHandler::SetDev_CollectItems,
                              Input("Collect IDs", -8998));

    using AssetBundles::Manifest::ManifestTargetResolver;
    // Goes through AddViewInput because the setter takes a string view; members whose setters are
    // passed straight to AddInput need no adapter.
    AddViewInput<&ManifestTargetResolver::Dev_ManifestVersion, &ManifestTargetResolver::SetDev_ManifestVersion>(
        GameModule, "ManifestTargetResolver", "Dev_ManifestVersion", Input("Manifest Version"));
    using AssetBundles::Cdn::CdnProvider;
    // Shares the "Local" tab text with the language entries, which belong to the other module.
    AddViewInput<&CdnProvider::Dev_ForceCountryCode, &CdnProvider::SetDev_ForceCountryCode>(
        GameModule, "CdnProvider", "Dev_ForceCountryCode", Input("CDN Country Code", 0, "#f56133", "Local"));

    using UI::ViewControllers::CityRush::CityRushEventRewardDisplayViewController;
    DevPanelMembers::AddInput(GameModule, "CityRushEventRewardDisplayViewController", "Dev_ShowReward",
                              &CityRushEventRewardDisplayViewController::Dev_ShowReward,
                              &CityRushEventRewardDisplayViewController::SetDev_ShowReward, Input("Show Reward"));

    using Meta::Mushroom::MushroomEventDevInputs;
    // The tab name comes from the event's own constant, so the four inputs below follow it if it
    // changes.
    const std::string mushroomTab(Meta::Mushroom::MushroomEvent::DEV_TAB);
    // Listed under "MushroomEvent" although the functions live in MushroomEventDevInputs: the type
    // name is only what the panel is told. Orders 0 to 3 number the four inputs in the sequence
    // they are added.
    DevPanelMembers::AddInput(GameModule, "MushroomEvent", "Dev_CollectMushrooms", &MushroomEventDevInputs::Dev_CollectMushrooms,
                              &MushroomEventDevInputs::SetDev_CollectMushrooms,
                              Input("Collect N Mushrooms (ingame)", 0, std::nullopt, mushroomTab));
    DevPanelMembers::AddInput(GameModule, "MushroomEvent", "Dev_SetCount", &MushroomEventDevInputs::Dev_SetCount,
                              &MushroomEventDevInputs::SetDev_SetCount, Input("Set Count (reloads menu)", 1, std::nullopt, mushroomTab));
    DevPanelMembers::AddInput(GameModule, "MushroomEvent", "Dev_AddDoubleMinutes", &MushroomEventDevInputs::Dev_AddDoubleMinutes,
                              &MushroomEventDevInputs::SetDev_AddDoubleMinutes,
                              Input("Add Double Minutes", 2, std::nullopt, mushroomTab));
    DevPanelMembers::AddInput(GameModule, "MushroomEvent", "Dev_SetSeason", &MushroomEventDevInputs::Dev_SetSeason,
                              &MushroomEventDevInputs::SetDev_SetSeason, Input("Set Season (reloads menu)", 3, std::nullopt, mushroomTab));

    using RemoteConfig::RemoteConfigManager;
    AddViewInput<&RemoteConfigManager::Dev_ItemReduction, &RemoteConfigManager::SetDev_ItemReduction>(
        GameModule, "RemoteConfigManager", "Dev_ItemReduction", Input("Item Reduction", -8000));
    AddViewInput<&RemoteConfigManager::Dev_EliteRoundsItemReduction, &RemoteConfigManager::SetDev_EliteRoundsItemReduction>(
        GameModule, "RemoteConfigManager", "Dev_EliteRoundsItemReduction", Input("Elite Rounds Item Reduction", -7999));
    // Wrapped like "Skip Onboarding", so the button gets a call that takes nothing and returns
    // nothing.
    DevPanelMembers::AddButton(GameModule, "LevelOrderRcHandler", "Dev_LogLevelOrder",
                               [] { RemoteConfig::LevelOrder::LevelOrderRcHandler::Dev_LogLevelOrder(); },
                               Button("Log Level Order", 0, "#25ABCC"));

    DevPanelMembers::AddButton(GameModule, "LevelFlipHelper", "Dev_ToggleLevelFlip",
                               &InGame::Session::LevelFlipHelper::Dev_ToggleLevelFlip, Button("Toggle Level Flip"));
    // Runs the same operation as the "s" button of the floating level bar, which reaches it
    // through SuccessLevel.
    DevPanelMembers::AddButton(GameModule, "GameSessionAdmin", "Dev_EndCurrentLevelWithSuccess",
                               &InGame::Session::GameSessionAdmin::Dev_EndCurrentLevelWithSuccess,
                               Button("End Level With Success"));
    using InGame::InGameCamera::CameraController;
    // The camera's threshold in pixels; the one in centimetres belongs to InputAdmin and is
    // registered with the engine systems.
    AddViewInput<&CameraController::Dev_DragThreshold, &CameraController::SetDev_DragThreshold>(
        GameModule, "CameraController", "Dev_DragThreshold", Input("Cam Drag Threshold (px)"));
    DevPanelMembers::AddButton(GameModule, "CoinCountView", "Dev_PlayCoinAnimation",
                               &UI::ViewControllers::Coin::CoinCountView::Dev_PlayCoinAnimation,
                               Button("Play Coin Animation"));
    // Order 100 is the highest given in this function, which keeps the button apart from the many
    // left at 0.
    DevPanelMembers::AddButton(GameModule, "CoinCollectViewController", "Dev_ShowCoinCollectView",
                               &UI::ViewControllers::Coin::CoinCollectViewController::Dev_ShowCoinCollectView,
                               Button("Show Coin Collect View", 100));
    DevPanelMembers::AddButton(GameModule, "KivoSafeAreaAdjuster", "Dev_BannerToggle",
                               &UI::Common::KivoSafeAreaAdjuster::Dev_BannerToggle, Button("Banner Toggle"));

    using Meta::EliteRounds::EliteRoundsEvent;
    // Shared by the inputs and buttons of EliteRoundsEvent below, so the group keeps one colour.
    const std::string arena = "#FFB020";
    AddViewInput<&EliteRoundsEvent::Dev_WinWithDuration, &EliteRoundsEvent::SetDev_WinWithDuration>(
        GameModule, "EliteRoundsEvent", "Dev_WinWithDuration", Input("Win With Duration", 0, arena, "Elite"));
    AddViewInput<&EliteRoundsEvent::Dev_SetStar, &EliteRoundsEvent::SetDev_SetStar>(
        GameModule, "EliteRoundsEvent", "Dev_SetStar", Input("Set Star", 0, arena, "Elite"));
    // Fills in what the six buttons have in common: type, order 0, colour and the "Elite" tab. The
    // captures by reference are fine because the lambda is used only inside this function; what
    // gets registered is the plain function pointer, not the lambda. As all six have order 0, this
    // code sets no order among them beyond the sequence of the calls.
    const auto arenaButton = [&](std::string_view member, std::string label, void (*operation)()) {
        DevPanelMembers::AddButton(GameModule, "EliteRoundsEvent", std::string(member), operation,
                                   Button(std::move(label), 0, arena, "Elite"));
    };
    arenaButton("Dev_LogQueue", "Log Queue", &EliteRoundsEvent::Dev_LogQueue);
    arenaButton("Dev_LogLeaderboard", "Log Leaderboard", &EliteRoundsEvent::Dev_LogLeaderboard);
    arenaButton("Dev_ResetQueueAndLog", "Reset Queue And Log", &EliteRoundsEvent::Dev_ResetQueueAndLog);
    arenaButton("Dev_FinishLeaderboard", "Finish Leaderboard", &EliteRoundsEvent::Dev_FinishLeaderboard);
    arenaButton("Dev_StartEliteRounds", "Start Elite Rounds", &EliteRoundsEvent::Dev_StartEliteRounds);
    arenaButton("Dev_ExitEliteRounds", "Exit Elite Rounds", &EliteRoundsEvent::Dev_ExitEliteRounds);

    using Meta::Journey::JourneyEvent;
    // Also given to the theme unlock button below, which belongs to another class but is put with
    // the journey buttons by the same colour and tab.
    const std::string journey = JourneyEvent::DEV_COLOR;
    DevPanelMembers::AddButton(GameModule, "JourneyEvent", "Dev_ShowJourneyView", &JourneyEvent::Dev_ShowJourneyView,
                               Button("Show Journey View", 0, journey, "Journey"));
    DevPanelMembers::AddButton(GameModule, "JourneyEvent", "Dev_ResetJourneyState", &JourneyEvent::Dev_ResetJourneyState,
                               Button("Reset Journey State", 0, journey, "Journey"));
    DevPanelMembers::AddButton(GameModule, "JourneyThemeUnlockViewController", "Dev_ThemeUnlock",
                               &UI::ViewControllers::Journey::JourneyThemeUnlockViewController::Dev_ThemeUnlock,
                               Button("Theme Unlock", 0, journey, "Journey"));
}

void GameDevPanelMembers::RegisterEngineSystems() {
    using Kivo::Systems::InputSystem::InputAdmin;
    using Kivo::Systems::Localization::LocalizationAdmin;
    // Declared with its name alone, unlike the game module, which also passes a list of other
    // modules.
    DevPanelMembers::DeclareModule(std::string(EngineSystemsModule));
    // On the "Input" tab, which no other member registered here uses.
    AddViewInput<&InputAdmin::Dev_DragThresholdCm, &InputAdmin::SetDev_DragThresholdCm>(
        EngineSystemsModule, "InputAdmin", "Dev_DragThresholdCm", Input("Drag Threshold (cm)", 0, std::nullopt, "Input"));
    const std::string languageColor = "#0C90F5";
    // The language buttons differ only in member name, label and operation; order -1000, the
    // colour and the "Local" tab are the same for all. A further language needs one more call with
    // a function that takes no arguments.
    const auto language = [&](std::string_view member, std::string label, void (*operation)()) {
        DevPanelMembers::AddButton(EngineSystemsModule, "LocalizationAdmin", std::string(member), operation,
                                   Button(std::move(label), -1000, languageColor, "Local"));
    };
    language("Dev_Turkish", "TR", &LocalizationAdmin::Dev_Turkish);
    language("Dev_English", "ENG", &LocalizationAdmin::Dev_English);
    language("Dev_Spanish", "ES", &LocalizationAdmin::Dev_Spanish);
    language("Dev_Portuguese", "BR", &LocalizationAdmin::Dev_Portuguese);
    language("Dev_Russian", "RS", &LocalizationAdmin::Dev_Russian);
    // Dev_SetLanguage is overloaded: called with nothing it gives the input's text, called with a
    // view it takes the new one. The two lambdas pick the overload by how they call it, since the
    // bare name would not say which is meant. Order -1001 is one less than that of the language
    // buttons, so the input does not tie with them.
    DevPanelMembers::AddInput(
        EngineSystemsModule, "LocalizationAdmin", "Dev_SetLanguage", [] { return LocalizationAdmin::Dev_SetLanguage(); },
        [](const std::string& text) { LocalizationAdmin::Dev_SetLanguage(std::string_view(text)); },
        Input("Set Language", -1001, languageColor, "Local"));
}

}  // namespace ZuvodoRazidav::Development::DevPanel
