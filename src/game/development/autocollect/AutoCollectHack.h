#pragma once
// A developer tool that plays levels by itself: it finds the collectible item nearest to the
// level camera, centres the camera on it and clicks it as a player would. In automatic mode it
// does so every 200 ms until the level has nothing left, presses Continue on the level-success
// screen 300 ms after it comes on top and goes on with the next level. Every refusal is logged
// and changes nothing. Main thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/ingame/item/ItemInstance.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::UISystem {
class ViewControllerBase;
}
namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Development::AutoCollect {

class AutoCollectHack {
public:
    AutoCollectHack() = delete;

    static constexpr std::string_view DEV_HACK_BUTTON_COLOR = "#0C90F5";
    static constexpr double FirstWaitSeconds = 0.15;
    static constexpr double CollectIntervalSeconds = 0.2;
    static constexpr double ContinueWaitSeconds = 0.3;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // The developer panel's "Abuser" button.
    static void Dev_ToggleHack() { ToggleAutoCollect(); }
    // The on-screen button: a tap collects one item, or switches automatic mode off; a drag
    // switches it on.
    static void HandleInput(bool isDrag);

    static void CollectNearestItem();
    static void CenterOnNearestItem();
    static void ToggleAutoCollect();
    static void StartAutoCollectIfPossible();
    static std::optional<InGame::Item::ItemInstance> FindAndCenterOnNearestItem();
    // The uncollected collectible nearest to the camera in x and y (the first of equals), with
    // the camera stopped and moved onto it.
    static std::optional<InGame::Item::ItemInstance> FindClosestItemToCamera(InGame::Session::GameSession& session);

    static bool IsBotEnabled() { return _isBotEnabled; }
    static void ResetForTests();

private:
    static void SubscribeOnce();
    static void OnTopViewControllerChanged(Kivo::Systems::UISystem::ViewControllerBase* top);
    static Platform::Task<> AutoCollectLoop(Platform::CancellationToken token, std::uint64_t generation);
    static Platform::Task<> ContinueAfterSuccess(Kivo::Systems::UISystem::ViewControllerBase* screen);

    static inline bool _isBotEnabled = false;
    static inline Kivo::Core::Utilities::AsyncUtilities::Source _autoCollectCts;
    // Which source is the current one: a loop forgets only its own.
    static inline std::uint64_t _generation = 0;
    static inline bool _subscribed = false;
};

}  // namespace ZuvodoRazidav::Development::AutoCollect
