#pragma once
// The "status" of the tracking re-enable prompt's analytics event "tracking_enable_popup".

namespace Velmo::Ostrel::Tools {

enum class TrackingPopupStatus { AskLater = -1, Shown = 0, GoToSettings = 1, ATTEnabled = 2 };

}  // namespace Velmo::Ostrel::Tools
