#pragma once
// One reason of the dislike popup: its button calls the popup's action; its handle shows while it
// is the chosen reason. Main thread.

#include <functional>
#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Support {

class DislikeReasonButton : public Platform::Component {
public:
    // The click's action; the button starts unselected.
    void Initialize(std::function<void()> onClick);
    void Select();
    void SetUnSelect();
    bool Selected() const { return _selected; }
    const std::string& Reason() const { return Reason_; }

    Platform::Ref<Platform::GameObject> SelectedHandle_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    // The analytics reason.
    std::string Reason_;

private:
    void SetSelected(bool selected);

    bool _selected = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Support
