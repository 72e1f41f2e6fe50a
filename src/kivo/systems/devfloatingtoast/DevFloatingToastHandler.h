#pragma once
// The logger's toast handler: the game registers one at start-up (KivoLogger::AddToastHandler).
// Its ShowToast shows nothing; the class-wide Show hands a message to the developer toast.

#include <string_view>

#include "kivo/core/logging/IKivoLoggerToastHandler.h"
#include "kivo/systems/devfloatingtoast/ToastAdmin.h"

namespace Kivo::Systems::DevFloatingToast {

class DevFloatingToastHandler : public Core::Logging::IKivoLoggerToastHandler {
public:
    void ShowToast(std::string_view /*message*/, Core::Logging::ToastType /*type*/) override {}

    template <ToastAdmin::Environment Env = ToastAdmin::BuildEnvironment>
    static void Show(std::string_view message, Core::Logging::ToastType type) {
        ToastAdmin::Show<Env>(message, type);
    }
};

}  // namespace Kivo::Systems::DevFloatingToast
