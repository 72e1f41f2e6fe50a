/*
 * Passes an alert's callbacks from the code that shows it to the code that handles its answer.
 * SetActionPack fills a slot and the Take methods empty it, all under _packMutex, and Invoke then
 * picks one callback by outcome. Invoke takes no lock, so a callback run from a taken pack can set
 * the next alert's pack without blocking on the mutex.
 */
#include "sdk/core/tools/internal/BaseNativePopup.h"

#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Internal {

template <typename... Args>
void BaseNativePopup::ActionPack<Args...>::Invoke(MessageState state, const Args&... values) const {
    const Callback* chosen = nullptr;
    switch (state) {
        case MessageState::Accepted: chosen = &_firstAction; break;
        case MessageState::Remind: chosen = &_secondAction; break;
        case MessageState::Declined: chosen = &_thirdAction; break;
    }
    if (chosen) ListenerControlExtensions::SafeInvoke(*chosen, values...);
}

// The body of Invoke is visible only in this file, so other files can link just the packs
// instantiated here; a pack with other argument types needs its own line.
template class BaseNativePopup::ActionPack<>;
template class BaseNativePopup::ActionPack<std::string>;

void BaseNativePopup::SetActionPack(Action first, Action second, Action third) {
    std::lock_guard lock(_packMutex);
    actionPack.emplace(std::move(first), std::move(second), std::move(third));
}

void BaseNativePopup::SetActionPack(Listener<std::string> first, Listener<std::string> second,
                                    Listener<std::string> third) {
    std::lock_guard lock(_packMutex);
    formActionPack.emplace(std::move(first), std::move(second), std::move(third));
}

std::optional<BaseNativePopup::ActionPack<>> BaseNativePopup::TakeActionPack() {
    std::lock_guard lock(_packMutex);
    // The exchange leaves the slot empty, so a second take gets nothing and one answer cannot run
    // the callbacks twice. Moving the value out alone would leave the optional engaged, holding
    // moved-from callbacks.
    return std::exchange(actionPack, std::nullopt);
}

std::optional<BaseNativePopup::FormActionPack> BaseNativePopup::TakeFormActionPack() {
    std::lock_guard lock(_packMutex);
    return std::exchange(formActionPack, std::nullopt);
}

bool BaseNativePopup::HasFormActionPack() {
    std::lock_guard lock(_packMutex);
    return formActionPack.has_value();
}

void BaseNativePopup::ResetForTests() {
    std::lock_guard lock(_packMutex);
    actionPack.reset();
    formActionPack.reset();
}

}  // namespace Velmo::Ostrel::Tools::Internal
