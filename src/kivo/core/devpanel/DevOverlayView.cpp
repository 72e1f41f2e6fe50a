/*
 * Fills the label once, when the component wakes; Text_ must be set by then.
 */
#include "kivo/core/devpanel/DevOverlayView.h"

#include "kivo/core/environment/GitHandler.h"

namespace Kivo::Core::DevPanel {

void DevOverlayView::Awake() {
    const std::string hash = Environment::GitHandler::GetGitShortHash();
    Text_->SetText(hash.empty() ? std::string("-") : hash);
}

}  // namespace Kivo::Core::DevPanel
