#include "game/main/Ads.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/interfaces/IPostAdRoutine.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAds.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/object/TypeName.h"

namespace ZuvodoRazidav::Main {

namespace {
using Kivo::Systems::Ostrel::Helpers::AdResult;

std::string TypeNameOf(const Kivo::Systems::UISystem::ViewControllerBase* viewController) {
    return viewController ? Platform::RuntimeTypeName(typeid(*viewController)) : std::string("null");
}

void Run(const std::function<void()>& action) {
    if (action) action();
}

void CountInterstitial() {
    if (PersistentData::PersistentDataHandler* data = Game::PersistentDataHandler())
        data->InterstitialCount.SetValue(data->InterstitialCount.Value() + 1);
}

// Nobody awaits it: a failure of the continuation is logged by Forget.
Platform::Task<> RunPostAdRoutinesThen(std::function<void()> action) {
    co_await Ads::RunPostAdRoutines();
    Run(action);
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& Ads::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("Ads", Platform::Color{0.55f, 0.8f, 0.35f, 1});
    return logger;
}

void Ads::TryShowInterstitialForLevelAndViewController(const std::string& screen, const std::string& reason,
                                                       int levelIndex,
                                                       const Kivo::Systems::UISystem::ViewControllerBase* viewController,
                                                       std::function<void()> action) {
    Logger().Method();
    if (Game::OstrelUserData().HasRemoveAds()) {
        Logger().Info("Skipping interstitial for screen: " + screen + ", " + fmt::format("levelIndex: {0}, ", levelIndex) +
                      "viewController: " + TypeNameOf(viewController));
        Run(action);
        return;
    }
    Logger().Method(screen);
    Game::OstrelAds().ShowInterstitial(screen, reason, [action = std::move(action)](const AdResult& result) {
        if (!result.IsSuccess()) {
            Run(action);
            return;
        }
        CountInterstitial();
        RunPostAdRoutinesThen(action).Forget();
    });
}

void Ads::ShowRewarded(const std::string& screen, const std::string& reason, std::function<void(const AdResult&)> action) {
    Logger().Method();
    Game::OstrelAds().ShowRewarded(screen, reason, std::move(action));
}

void Ads::ShowBanner() {
    Logger().Method();
    Game::OstrelAds().ShowBanner();
}

void Ads::HideBanner() {
    Logger().Method();
    Game::OstrelAds().HideBanner();
}

void Ads::ResetAdState() {
    Logger().Method();
    Game::OstrelAds().ResetAdState();
}

Platform::Task<> Ads::RunPostAdRoutines() {
    std::vector<Meta::Interfaces::IPostAdRoutine*> routines;
    Meta::MetaEventAdmin::ForEach<Meta::Interfaces::IPostAdRoutine>(
        [&routines](Meta::Interfaces::IPostAdRoutine& routine) { routines.push_back(&routine); });
    for (Meta::Interfaces::IPostAdRoutine* routine : routines) {
        try {
            co_await routine->RunPostAd();
        } catch (const std::exception& e) {
            Logger().Error(fmt::format("Error running post ad routine for {0}: {1}", Platform::RuntimeTypeName(typeid(*routine)),
                                       e.what()));
        }
    }
}

}  // namespace ZuvodoRazidav::Main
