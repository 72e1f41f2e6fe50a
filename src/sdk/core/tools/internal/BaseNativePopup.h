#pragma once
// The service behind NativePopup: the platform's alert dialogs. The actions of the open button
// alert wait in one class-wide pack until a button of it is pressed; a new alert's pack replaces
// it. Built so far: the one-button alert.

#include <functional>
#include <string>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/MessageState.h"
#include "sdk/core/tools/NativeButton.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseNativePopup : public Core::Internal::ReflectedObject {
public:
    // The three actions of one alert: Accepted runs the first, Remind the second, Declined the
    // third, each through SafeInvoke; an empty one runs nothing.
    struct ActionPack {
        std::function<void()> _firstAction;
        std::function<void()> _secondAction;
        std::function<void()> _thirdAction;

        void Invoke(MessageState state) const;
    };

    virtual void Show(const std::string& title, const std::string& description, const NativeButton& button) = 0;

    static void SetActionPack(std::function<void()> first, std::function<void()> second, std::function<void()> third);
    // Runs the pending pack with the state and lets it go; nothing when none waits.
    static void InvokeActionPack(MessageState state);
    static void ResetForTests();

protected:
    BaseNativePopup() = default;
};

}  // namespace Velmo::Ostrel::Tools::Internal
