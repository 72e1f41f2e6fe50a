#pragma once
// The bonus coin event: puts a collectable coin into a level when the player has found a
// designer-set number of items in the session (once per milestone per session), and on the main
// menu plays the fly-in of coins granted with an animation.
//
// The followed session is held weakly: a session destroyed without its end hook (an earlier
// event's OnSessionEnded threw) takes its found-item event with it, and the coin event then only
// forgets it, never touching the freed event. Main thread.

#include <memory>

#include "game/meta/coin/CoinCycleState.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"

namespace ZuvodoRazidav::Meta::Coin {

class CoinEventConfig;

class CoinEvent : public Interfaces::IMetaEvent,
                  public Interfaces::IMetaEventGameSessionCallbacks,
                  public Interfaces::IMetaEventCallbacks,
                  public Interfaces::IMetaEventCycleOwner {
public:
    CoinEvent();
    // Stops following a session that still lives.
    ~CoinEvent() override;
    CoinEvent(const CoinEvent&) = delete;
    CoinEvent& operator=(const CoinEvent&) = delete;

    // Remembers the session and follows its found items (a session followed before is let go).
    // Throws InvalidOperationException for a session not owned by a shared pointer.
    void OnSessionStarted(InGame::Session::GameSession* session) override;
    // Stops following that session and forgets it.
    void OnSessionEnded(InGame::Session::GameSession* session, bool returnToMainMenu) override;

    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    // With the home screen visible and coins pending: starts their fly-in into its counter and
    // waits PostCoinProceedDelay; both end with the home screen. Else it ends at once.
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    const MetaEventSortingHandle* GetSortingHandle() override;

    // A fresh, empty set of triggered milestones; the old cycle is disposed.
    void Admin_NewCycle() override;

    // A point drawn from the shared generator (x, then y) inside the followed session's
    // background, the config's edge offset kept free at each side. Throws
    // InvalidOperationException without a followed session or its background.
    Platform::Vector2 GetRandomSpawnPosition() const;

    // The followed session while it lives; none otherwise.
    InGame::Session::GameSession* Session() const;
    const CoinCycleState& CycleState() const { return *_cycleState; }

    // The config's CollectableCoinDisplayDuration; 0 without a config.
    static float CollectableCoinDisplayDuration();

    // The found-item event's handler: count is the session's running number of found items.
    void OnItemFound(int count);

private:
    // Lets go of the followed session, unsubscribing only while it still lives.
    void ReleaseSession();
    static const CoinEventConfig* Config();

    std::weak_ptr<InGame::Session::GameSession> _session;
    Platform::SubscriptionToken _foundItemSubscription;
    std::unique_ptr<CoinCycleState> _cycleState;
};

}  // namespace ZuvodoRazidav::Meta::Coin
