/*
 * Tells informational toasts from error toasts, with fixed integer values.
 */
#pragma once

namespace Kivo::Core::Logging {

enum class ToastType : int { Info = 0, Error = 1 };

}  // namespace Kivo::Core::Logging
