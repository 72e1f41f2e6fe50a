/*
 * Runs OnGUI of the registered behaviours for a frame's pointer events and its repaint. RunFrame
 * takes a snapshot of them, RunEvent puts a layout pass before each event pass, and RunPass sets
 * up and clears the state the controls read. The pressed and focused controls are remembered as
 * owner plus control id, so they are found again only while a behaviour asks for its ids in the
 * same order in each pass.
 */
#include "platform/imgui/GuiSystem.h"

#include <algorithm>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/imgui/GuiBehaviour.h"
#include "platform/imgui/GuiLayoutCache.h"
#include "platform/imgui/GuiSkin.h"
#include "platform/input/Input.h"
#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/Screen.h"

namespace Platform::Imgui {

namespace {

// The pointer in the layer's coordinates: from the top-left corner, y down.
Vector2 PointerPosition() {
    // On a screen 1000 high, an input y of 900 becomes 100.
    const Vector2 position = Input::MousePosition();
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

}  // namespace

GuiSystem& GuiSystem::Current() {
    static GuiSystem system;
    return system;
}

void GuiSystem::Register(GuiBehaviour* behaviour) { _behaviours.push_back(behaviour); }

void GuiSystem::Unregister(GuiBehaviour* behaviour) {
    const auto found = std::find(_behaviours.begin(), _behaviours.end(), behaviour);
    if (found != _behaviours.end()) _behaviours.erase(found);
    // A behaviour may leave during its own OnGUI. Clearing _current makes Layout() throw for the
    // rest of that pass and keeps RunPass from calling Finish.
    if (_current == behaviour) _current = nullptr;
}

void GuiSystem::Reset() {
    _commands.Clear();
    _digest = 0;
    _state = {};
    _hot = {};
    _focus = {};
    _typed.clear();
    _hasTyped = false;
}

Detail::GuiLayoutCache& GuiSystem::Layout() {
    if (!_current) throw InvalidOperationException("Immediate-mode layout is called outside an immediate-mode pass.");
    return _current->_layout;
}

bool GuiSystem::TypeIntoFocusedField(std::string_view text) {
    if (_focus.id == 0) return false;
    _typed.assign(text);
    // The flag marks waiting text, so an empty string counts as typed too.
    _hasTyped = true;
    return true;
}

bool GuiSystem::TakeTyped(int id, std::string& text) {
    if (!_hasTyped || !IsFocused(id)) return false;
    text.assign(_typed);
    _hasTyped = false;
    _focus = {};
    return true;
}

void GuiSystem::RunFrame() {
    if (_behaviours.empty()) {
        if (!_commands.Empty()) {
            _commands.Clear();
            _digest = 0;
            RenderChanges::Note();
        }
        return;
    }
    // OnGUI may register, remove or destroy behaviours, which would upset a loop over _behaviours.
    // One registered during a pass gets its first pass next frame.
    _snapshot.assign(_behaviours.begin(), _behaviours.end());
    const Vector2 pointer = PointerPosition();
    if (Input::GetMouseButtonDown(0)) RunEvent(EventType::MouseDown, pointer);
    if (Input::GetMouseButtonUp(0)) {
        RunEvent(EventType::MouseUp, pointer);
        // Cleared after the release pass, so a control can still see there that it was the pressed
        // one.
        _hot = {};
    }
    // Drops anything the press and release passes recorded.
    _commands.Clear();
    _focusDrawn = false;
    RunEvent(EventType::Repaint, pointer);
    if (!_focusDrawn) {
        _focus = {};
        _hasTyped = false;
    }
    _snapshot.clear();
    const std::uint64_t digest = _commands.Digest();
    if (digest != _digest) {
        _digest = digest;
        RenderChanges::Note();
    }
}

void GuiSystem::RunEvent(EventType type, Vector2 position) {
    bool used = false;
    for (const Ref<GuiBehaviour>& entry : _snapshot) {
        GuiBehaviour* behaviour = entry.GetOrNull();
        if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
        RunPass(*behaviour, EventType::Layout, position);
        // The layout pass may have destroyed the behaviour, so it is checked again. Later
        // behaviours still get their layout pass after the event is used, and since that pass
        // resets the event's type, the result is kept in a local.
        if (used || !entry.IsAlive()) continue;
        RunPass(*behaviour, type, position);
        used = GuiEvent::Current().Type() == EventType::Used;
    }
}

void GuiSystem::BeginCall(GuiBehaviour& behaviour, bool layoutPass) {
    _current = &behaviour;
    _currentOwner = behaviour.InstanceId();
    // Ids restart in each pass, so the first control is 1 in both layout and event passes; 0 stays
    // free to mean none.
    _controlIds = 0;
    _state = {};
    behaviour._layout.BeginPass(layoutPass);
}

void GuiSystem::RunPass(GuiBehaviour& behaviour, EventType type, Vector2 position) {
    const bool layoutPass = type == EventType::Layout;
    if (!layoutPass && !behaviour._layout.IsLaidOut()) return;
    GuiEvent::Current().Set(type, position);
    BeginCall(behaviour, layoutPass);
    try {
        behaviour.OnGUI();
        if (layoutPass && _current &&
            !behaviour._layout.Finish(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())))
            Debug::LogError("GUI Error: an immediate-mode group was begun and not ended.");
    } catch (...) {
        // One behaviour's exception is logged here, so the state below is still cleared and the
        // others still run.
        Debug::LogException(std::current_exception());
    }
    _current = nullptr;
    _currentOwner = 0;
    _state = {};
}

}  // namespace Platform::Imgui
