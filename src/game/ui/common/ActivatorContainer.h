#pragma once
// The home screen's two stacks of activators, left and right, each stacking its active
// activators from the top. Main thread.

#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::UI::Common {

class ActivatorContainer : public Platform::Component {
public:
    // The left stack, then the right one; a missing stack is skipped.
    void CalculateAndArrangeContent();

    // --- Designer settings ---
    void SetLeftContainer(Kivo::Core::Tools::Components::VerticalContentListComponent* list) { LeftContainer_ = list; }
    void SetRightContainer(Kivo::Core::Tools::Components::VerticalContentListComponent* list) {
        RightContainer_ = list;
    }

private:
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> LeftContainer_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> RightContainer_;
};

}  // namespace ZuvodoRazidav::UI::Common
