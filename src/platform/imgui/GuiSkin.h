#pragma once
// A set of styles for the immediate-mode controls. The engine's default skin is made at first use
// and kept for the process; a copy (Clone) is a new skin object whose styles start as the
// original's. Destroying a skin (MarkDestroyed) leaves its styles readable to code that still
// holds them.

#include <memory>

#include "platform/imgui/GuiStyle.h"
#include "platform/object/Object.h"

namespace Platform::Imgui {

class GuiSkin : public Object {
public:
    GuiSkin() : Object("GuiSkin") {}

    // The engine's skin: the one every pass starts with.
    static GuiSkin& Default();

    std::unique_ptr<GuiSkin> Clone() const;

    GuiStyle box{"box"};
    GuiStyle button{"button"};
    GuiStyle label{"label"};
    GuiStyle textField{"textfield"};
    GuiStyle horizontalScrollbar{"horizontalscrollbar"};
    GuiStyle horizontalScrollbarThumb{"horizontalscrollbarthumb"};
    GuiStyle horizontalScrollbarLeftButton{"horizontalscrollbarleftbutton"};
    GuiStyle horizontalScrollbarRightButton{"horizontalscrollbarrightbutton"};
    GuiStyle verticalScrollbar{"verticalscrollbar"};
    GuiStyle verticalScrollbarThumb{"verticalscrollbarthumb"};
    GuiStyle verticalScrollbarUpButton{"verticalscrollbarupbutton"};
    GuiStyle verticalScrollbarDownButton{"verticalscrollbardownbutton"};
};

}  // namespace Platform::Imgui
