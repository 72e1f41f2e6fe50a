#pragma once
// Walks one meta event the way the game's drivers walk the event list: the context hand-out, the
// main-menu run (the blocker asked first, the early then the late routine, each routine's failure
// ending only itself) and the post-ad routine. The menu's interactability is kept here as the
// orchestration keeps the main menu's.

#include <string>
#include <vector>

#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "platform/task/Task.h"

namespace GameTests {

class MetaEventDriver {
public:
    explicit MetaEventDriver(ZuvodoRazidav::Meta::Interfaces::IMetaEvent& metaEvent) : _event(metaEvent) {}

    // UpdateStateWithContext, when the event takes contexts.
    void HandOut(const ZuvodoRazidav::Main::PostLevel::UpdateContext& context);
    // The menu held; with no blocker it is interactable before the routines run, else after the
    // late routine; interactable in any case at the end.
    Platform::Task<> RunMainMenu(ZuvodoRazidav::Main::PostLevel::UpdateContext context);
    Platform::Task<> RunPostAd();

    bool MenuInteractable() const { return _menuInteractable; }
    // "cancelled", or the failure's text, per routine that threw.
    const std::vector<std::string>& Failures() const { return _failures; }

private:
    template <typename Routine>
    Platform::Task<> Isolated(Routine routine);

    ZuvodoRazidav::Meta::Interfaces::IMetaEvent& _event;
    bool _menuInteractable = true;
    std::vector<std::string> _failures;
};

}  // namespace GameTests
