#pragma once
// One question and answer of the help popup, grown to fit its texts: a question that needs more
// height pushes its answer down by as much, and the item's container grows by what both need
// beyond their designed heights. A text grows about its pivot and moves down by the growth times
// the pivot's y, so one pivoted at its middle keeps its top edge. A second refresh changes nothing.
// Main thread.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class HelpItemHeightFitter : public Platform::Component {
public:
    void Refresh();
    // The text's rectangle made as tall as its text at its width when that is taller, and moved
    // down by the growth times its pivot's y; returns how much taller (0 when it fits).
    static float FitText(Platform::UI::Text* text);

    Platform::Ref<Platform::RectTransform> Container_;
    Platform::Ref<Platform::UI::Text> Question_;
    Platform::Ref<Platform::UI::Text> Answer_;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
