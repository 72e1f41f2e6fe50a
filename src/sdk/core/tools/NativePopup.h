#pragma once
// Short modal messages in the platform's own alert dialogs, through the service the locator gives
// for BaseNativePopup (NativePopupAndroid on Android, else NativePopupPlaceholder), made on first
// use. Outcomes reach the caller only through the button actions, which run on the platform's UI
// thread: an action that touches the engine hands its work to the main thread. Built so far: the
// one-button alert. Main thread.

#include <string>

#include "sdk/core/tools/NativeButton.h"
#include "sdk/core/tools/internal/BaseNativePopup.h"

namespace Velmo::Ostrel::Tools {

class NativePopup {
public:
    NativePopup() = delete;

    static void Prompt(const std::string& title, const std::string& description, const NativeButton& button);

    static Internal::BaseNativePopup& Instance();
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
