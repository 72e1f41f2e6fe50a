#pragma once
// The SDK's listeners are the platform's (platform/object/Listener.h).

#include "platform/object/Listener.h"

namespace Velmo::Ostrel::Tools::Internal {

using Platform::Action;
using Platform::Listener;

}  // namespace Velmo::Ostrel::Tools::Internal
