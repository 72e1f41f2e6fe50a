#pragma once
// What shows the monitoring panel's lines.

#include "sdk/admin/DevelopmentMonitoringPanelRenderState.h"

namespace Velmo::Ostrel::Admin {

class IDevelopmentMonitoringPanelView {
public:
    virtual ~IDevelopmentMonitoringPanelView() = default;
    virtual void Render(const DevelopmentMonitoringPanelRenderState& state) = 0;
};

}  // namespace Velmo::Ostrel::Admin
