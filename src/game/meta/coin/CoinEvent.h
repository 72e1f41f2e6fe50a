#pragma once
// The bonus coin event: puts a collectable coin into a level when the player has found a
// designer-set number of items in the session (once per milestone per session), and on the main
// menu plays the fly-in of coins granted with an animation.

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "platform/math/Vector2.h"

namespace ZuvodoRazidav::Meta::Coin {

class CoinEvent : public Interfaces::IMetaEvent,
                  public Interfaces::IMetaEventGameSessionCallbacks,
                  public Interfaces::IMetaEventCallbacks,
                  public Interfaces::IMetaEventCycleOwner {
public:
    CoinEvent();
    ~CoinEvent() override;
    CoinEvent(const CoinEvent&) = delete;
    CoinEvent& operator=(const CoinEvent&) = delete;

    // Remembers the session and follows its found items.
    void OnSessionStarted(InGame::Session::GameSession* session) override;
    // Stops following that session and forgets it.
    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    // Flies the pending coins into the home screen's counter.
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    const MetaEventSortingHandle* GetSortingHandle() override;

    // A fresh, empty set of triggered milestones.
    void Admin_NewCycle() override;

    // A point inside the level's background, the config's edge offset kept free.
    Platform::Vector2 GetRandomSpawnPosition() const;

    // The config's CollectableCoinDisplayDuration; 0 without a config.
    static float CollectableCoinDisplayDuration();
};

}  // namespace ZuvodoRazidav::Meta::Coin
