#pragma once
// The SDK's listener lists are the platform's (platform/object/ListenerList.h).

#include "platform/object/ListenerList.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools::Internal {

using Platform::ListenerList;

}  // namespace Velmo::Ostrel::Tools::Internal
