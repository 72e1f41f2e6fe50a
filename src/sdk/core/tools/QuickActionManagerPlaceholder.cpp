/*
 * Init's one effect is a console line; no shortcut state is touched.
 */
#include "sdk/core/tools/QuickActionManagerPlaceholder.h"

#include "platform/app/Debug.h"

namespace Velmo::Ostrel::Tools {

void QuickActionManagerPlaceholder::Init() { Platform::Debug::Log("QuickActionManagerPlaceholder Init"); }

}  // namespace Velmo::Ostrel::Tools
