/*
 * Each walk casts the held event to the interface it needs and does nothing when the event lacks
 * it. Cancellations and standard exceptions thrown by the awaited routines become strings in
 * _failures instead of reaching the awaiting test.
 */
#include "game/meta/MetaEventDriver.h"

#include <exception>

#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IPostAdRoutine.h"
#include "platform/task/OperationCanceledException.h"

namespace GameTests {

using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::Interfaces::IMetaEventCallbacks;
using ZuvodoRazidav::Meta::Interfaces::IPostAdRoutine;

void MetaEventDriver::HandOut(const UpdateContext& context) {
    if (auto* callbacks = dynamic_cast<IMetaEventCallbacks*>(&_event)) callbacks->UpdateStateWithContext(context);
}

template <typename Routine>
Platform::Task<> MetaEventDriver::Isolated(Routine routine) {
    try {
        co_await routine();
    } catch (const Platform::OperationCanceledException&) {
        // This handler stands ahead of the std::exception one, so a cancellation is recorded under
        // a fixed text.
        _failures.emplace_back("cancelled");
    } catch (const std::exception& error) {
        _failures.emplace_back(error.what());
    }
}

Platform::Task<> MetaEventDriver::RunMainMenu(UpdateContext context) {
    auto* callbacks = dynamic_cast<IMetaEventCallbacks*>(&_event);
    if (!callbacks) co_return;
    _menuInteractable = false;
    const bool blocks = callbacks->ShouldPostLevelBlockInteraction(context);
    if (!blocks) _menuInteractable = true;
    // The lambda captures by reference; that holds because callbacks and context live in this
    // coroutine's frame, which stays suspended until Isolated has finished.
    co_await Isolated([&] { return callbacks->MainMenuRoutine_Early(context, 0); });
    co_await Isolated([&] { return callbacks->MainMenuRoutine_Late(context, 0); });
    _menuInteractable = true;
}

Platform::Task<> MetaEventDriver::RunPostAd() {
    auto* routine = dynamic_cast<IPostAdRoutine*>(&_event);
    if (!routine) co_return;
    co_await Isolated([&] { return routine->RunPostAd(); });
}

}  // namespace GameTests
