/*
 * Passes the component's wake on to DevPanelAdmin::Enable and keeps no state.
 */
#include "kivo/core/devpanel/DevPanelOstrelTrigger.h"

#include "kivo/core/devpanel/DevPanelAdmin.h"

namespace Kivo::Core::DevPanel {

void DevPanelOstrelTrigger::Awake() { DevPanelAdmin::Enable(); }

}  // namespace Kivo::Core::DevPanel
