/*
 * Grants coins for a watched advertisement and runs the clock that shows once the day's claims are
 * used up. A claim goes through Ads::ShowRewarded into a callback that lowers the stored limit,
 * stores the coins, starts the fly-in and then calls onSuccess. The clock set-up reads the same
 * limit, but a claim does not refresh the clock itself.
 */
#include "game/ui/viewcontrollers/coin/RewardedCoinHelper.h"

#include <utility>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/Clock.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

namespace {

constexpr const char* Reason = "claim_coin_with_rewarded";

int RewardedCoinAmount() {
    // Used when the config or its economy section is absent, so a claim still has an amount.
    static const Config::EconomyConfig defaults;
    const auto& config = Main::Game::Config();
    return (config && config->EconomyConfig() ? *config->EconomyConfig() : defaults).RewardedCoinAmount().Resolve();
}

}  // namespace

void RewardedCoinHelper::ClaimCoinWithRewarded(const std::string& screen, CoinCountView* coinCountView,
                                               Platform::Transform* startPoint, std::function<void()> onSuccess) {
    // The callback can run after the screen is gone, so it holds the counter and the start point
    // as Refs and tests them only then.
    Main::Ads::ShowRewarded(
        screen, Reason,
        [view = Platform::Ref<CoinCountView>(coinCountView), start = Platform::Ref<Platform::Transform>(startPoint),
         onSuccess = std::move(onSuccess)](const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
            if (!result.IsSuccess()) return;
            PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
            if (!data) return;
            data->RewardedCoinDailyLimit.Edit([](int& left) { left -= 1; });
            const int amount = RewardedCoinAmount();
            // The coins are stored before the fly-in because IncreaseWithAnimation consumes coins
            // that are already pending; both calls use the one amount read above.
            data->ChangeCoin(amount, Reason, true);
            if (CoinCountView* counter = view.GetOrNull()) counter->IncreaseWithAnimation(amount, start.GetOrNull(), false);
            if (onSuccess) onSuccess();
        });
}

void RewardedCoinHelper::SetupRewardedCoinClock(Kivo::Core::EngineUIReplacements::SimpleButton* rewardedButton,
                                                Common::Clock* clock) {
    if (!Platform::Object::IsValid(clock)) throw Platform::NullReferenceException("SetupRewardedCoinClock: no clock");
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without persistent data this is false: the clock hides and the button is left alone.
    const bool noneLeft = data && data->RewardedCoinDailyLimit.Value() < 1;
    clock->GetGameObject()->SetActive(noneLeft);
    if (!noneLeft) return;
    if (Platform::Object::IsValid(rewardedButton)) rewardedButton->GetGameObject()->SetActive(false);
    InitializeMidnightClock(clock);
}

void RewardedCoinHelper::InitializeMidnightClock(Common::Clock* clock) {
    if (!Platform::Object::IsValid(clock)) throw Platform::NullReferenceException("InitializeMidnightClock: no clock");
    const Platform::DateTime now = Kivo::Core::Tools::TimeTools::TimeProvider::Now_DateTimeOffset().UtcDateTime();
    // Date drops the time of day, so one day more is the coming midnight: at 22:30 UTC 5400
    // seconds remain, at exactly midnight a full 86400.
    const std::int64_t nextDay = now.Date().Ticks() + Platform::DateTime::TicksPerDay;
    const double seconds = static_cast<double>(nextDay - now.Ticks()) / Platform::DateTime::TicksPerSecond;
    clock->StartTimer(static_cast<float>(seconds), nullptr, Common::ClockMode::Countdown);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
