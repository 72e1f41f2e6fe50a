#include "sdk/core/tools/internal/BaseNativePopup.h"

#include <mutex>
#include <optional>

#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Internal {

namespace {
// Presses come on the device's UI thread.
std::mutex packMutex;
std::optional<BaseNativePopup::ActionPack> actionPack;
}  // namespace

void BaseNativePopup::ActionPack::Invoke(MessageState state) const {
    const std::function<void()>* action = nullptr;
    switch (state) {
        case MessageState::Accepted: action = &_firstAction; break;
        case MessageState::Remind: action = &_secondAction; break;
        case MessageState::Declined: action = &_thirdAction; break;
    }
    if (action && *action) ListenerControlExtensions::SafeInvoke(Action("NativeButton.action", *action));
}

void BaseNativePopup::SetActionPack(std::function<void()> first, std::function<void()> second,
                                    std::function<void()> third) {
    std::lock_guard lock(packMutex);
    actionPack = ActionPack{std::move(first), std::move(second), std::move(third)};
}

void BaseNativePopup::InvokeActionPack(MessageState state) {
    std::optional<ActionPack> pack;
    {
        std::lock_guard lock(packMutex);
        pack.swap(actionPack);
    }
    if (pack) pack->Invoke(state);
}

void BaseNativePopup::ResetForTests() {
    std::lock_guard lock(packMutex);
    actionPack.reset();
}

}  // namespace Velmo::Ostrel::Tools::Internal
