#pragma once
// Gives a returning player a gift when the app is launched after an absence of at least a
// configured number of days: designer-set rewards and, for players without bought ad removal, a
// few days without ads. Decided once per app run at launch; given by the next main-menu run.

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

class WelcomeBackEvent : public Interfaces::IMetaEvent, public Interfaces::IMetaEventCallbacks {
public:
    static constexpr long long SECONDS_PER_DAY = 86400;

    WelcomeBackEvent();
    ~WelcomeBackEvent() override;

    // Decides at app launch whether a gift is pending; other contexts change nothing.
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // Claims a pending gift and waits for its popup to be hidden.
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // Whether a gift is pending.
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    const MetaEventSortingHandle* GetSortingHandle() override;

    // The player has not bought ad removal and the config grants some days of it.
    bool CanGrantNoAds() const;
};

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
