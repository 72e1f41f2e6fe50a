#pragma once

#include <string_view>

#include "kivo/core/logging/ToastType.h"

namespace Kivo::Core::Logging {

// Shows a short on-screen message.
class IKivoLoggerToastHandler {
public:
    virtual ~IKivoLoggerToastHandler() = default;
    virtual void ShowToast(std::string_view message, ToastType type) = 0;
};

}  // namespace Kivo::Core::Logging
