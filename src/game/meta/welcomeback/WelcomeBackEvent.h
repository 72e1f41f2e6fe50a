#pragma once
// Gives a returning player a gift when the app is launched after an absence of at least a
// configured number of days: designer-set rewards and, for players without bought ad removal, a
// few days without ads. Decided once per app run at launch; given by the next main-menu run,
// which the pending gift holds non-interactable until it has been claimed. The claim time counts
// as a return, so the next gift needs another full absence. Main thread.

#include <cstdint>

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

class WelcomeBackEventConfig;

class WelcomeBackEvent : public Interfaces::IMetaEvent, public Interfaces::IMetaEventCallbacks {
public:
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;
    static constexpr const char* ClaimReason = "welcome_back_rewards_claim";

    static const Kivo::Core::Logging::DomainLogger& Logger();

    WelcomeBackEvent();
    ~WelcomeBackEvent() override;

    // At app launch: whether a gift is pending, from the whole days since the later of the last
    // session's end and the last claim (a clock set back counts as no absence). Other contexts
    // change nothing.
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // Claims a pending gift and waits for its popup to be hidden.
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // Whether a gift is pending.
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The player has not bought ad removal and the config grants some days of it.
    bool CanGrantNoAds() const;
    bool PendingClaim() const { return _pendingClaim; }

private:
    // Grants the rewards and the days without ads, stores the claim time and shows the popup.
    void ClaimRewards();
    static const WelcomeBackEventConfig* Config();

    bool _pendingClaim = false;
};

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
