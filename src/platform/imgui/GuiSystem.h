#pragma once
// Runs the immediate-mode passes of a frame, in the engine's RenderFrame step just before the
// frame is drawn: for each press or release of the pointer this frame (a touch, or the mouse's
// primary button), a layout pass and then that event's pass; then a layout pass and the repaint
// pass, whose drawings (GuiCommandList.h) the software renderer paints above the canvases. Each
// pass calls OnGUI of every active and enabled behaviour with the GUI state fresh: the default
// skin, white tint, background and content colours, enabled. An event a control used reaches no
// later behaviour.
//
// It also keeps which control is pressed (the hot control) and which text field has the keyboard
// focus, and takes text typed on the on-screen keyboard (TypeIntoFocusedField). A frame whose
// repaint draws something else than the last notes a render change. With no behaviour it costs
// nothing. Main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/imgui/GuiCommandList.h"
#include "platform/imgui/GuiEvent.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"

namespace Platform::Imgui {

class GuiBehaviour;
class GuiSkin;

namespace Detail {
class GuiLayoutCache;
}

class GuiSystem {
public:
    static GuiSystem& Current();

    // The engine's step.
    void RunFrame();
    // What the last repaint pass drew.
    const GuiCommandList& Commands() const { return _commands; }

    // The on-screen keyboard's done key with this text: the focused immediate-mode text field
    // takes the text at its next pass and its edit ends. False when no field has the focus.
    bool TypeIntoFocusedField(std::string_view text);
    bool HasFocusedField() const { return _focus.id != 0; }

    // A new engine's start: the focus, the pressed control and the drawings are dropped.
    void Reset();

    // For the controls (Gui.h, GuiLayout.h) while a pass runs.
    struct State {
        GuiSkin* skin = nullptr;
        Color tint{1, 1, 1, 1};
        Color backgroundColor{1, 1, 1, 1};
        Color contentColor{1, 1, 1, 1};
        bool enabled = true;
    };
    State& PassState() { return _state; }
    bool InPass() const { return _current != nullptr; }
    // Throws InvalidOperationException outside a pass.
    Detail::GuiLayoutCache& Layout();
    GuiCommandList& Record() { return _commands; }
    int NextControlId() { return ++_controlIds; }
    bool IsHot(int id) const { return _hot.id == id && _hot.owner == _currentOwner; }
    bool AnyHot() const { return _hot.id != 0; }
    void SetHot(int id) { _hot = {id == 0 ? 0 : _currentOwner, id}; }
    bool IsFocused(int id) const { return _focus.id == id && _focus.owner == _currentOwner; }
    void SetFocus(int id) { _focus = {id == 0 ? 0 : _currentOwner, id}; }
    // The focused field's drawing, so a focus whose field is gone is dropped.
    void NoteFocusedDrawn() { _focusDrawn = true; }
    // The typed text for this field when it has the focus: its edit ends.
    bool TakeTyped(int id, std::string& text);

    void Register(GuiBehaviour* behaviour);
    void Unregister(GuiBehaviour* behaviour);

private:
    struct ControlKey {
        int owner = 0;
        int id = 0;
    };

    void RunEvent(EventType type, Vector2 position);
    void RunPass(GuiBehaviour& behaviour, EventType type, Vector2 position);
    void BeginCall(GuiBehaviour& behaviour, bool layoutPass);

    std::vector<GuiBehaviour*> _behaviours;
    std::vector<Ref<GuiBehaviour>> _snapshot;
    GuiCommandList _commands;
    std::uint64_t _digest = 0;
    State _state;
    GuiBehaviour* _current = nullptr;
    int _currentOwner = 0;
    int _controlIds = 0;
    ControlKey _hot;
    ControlKey _focus;
    bool _focusDrawn = false;
    std::string _typed;
    bool _hasTyped = false;
};

}  // namespace Platform::Imgui
