#pragma once
// The pointer state one frame publishes: the touches in the order their fingers went down, the
// mouse position, held buttons with their pressed/released-this-frame edges, and the scroll of the
// frame. A publish starts from the previous frame (fingers that ended are gone, the rest stand
// still, edges and scroll are cleared) and applies the waiting events in order. A finger or button
// changes phase at most once per publish: an event that would change it a second time (an Ended
// after a Began, a new Began after an Ended) is refused, and the caller keeps it for the next
// frame, so no Began or Ended is ever lost.
//
// Touches also drive mouse button 0 and the mouse position, as a touch screen does: the button is
// held while a finger is on the screen and the mouse follows touch 0. Keys (KeyCode.h) follow the
// rule of the buttons: held, with down and up edges in the frame that changed them.

#include <array>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace Platform::Detail {

class InputFrame {
public:
    static constexpr int MouseButtonCount = 3;
    static constexpr int KeyCount = static_cast<int>(TrackedKeys.size());

    InputFrame();

    // The button, or ArgumentException when it is not 0, 1 or 2.
    static int CheckedButton(int button);
    // The key's place in TrackedKeys, or ArgumentException for a key the device does not track.
    static int KeyIndex(KeyCode key);

    void BeginPublish();
    // False when the event changes a finger or button that already changed phase in this publish.
    bool Apply(const InputEvent& event);
    void EndPublish();

    const std::vector<Touch>& Touches() const { return _touches; }
    Vector2 MousePosition() const { return _mousePosition; }
    Vector2 ScrollDelta() const { return _scrollDelta; }
    bool ButtonHeld(int button) const { return _buttons[button].held; }
    bool ButtonDown(int button) const { return _buttons[button].down; }
    bool ButtonUp(int button) const { return _buttons[button].up; }
    bool KeyHeld(int keyIndex) const { return _keys[keyIndex].held; }
    bool KeyDown(int keyIndex) const { return _keys[keyIndex].down; }
    bool KeyUp(int keyIndex) const { return _keys[keyIndex].up; }

private:
    struct Button {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    // A button or key as its events left it.
    struct Pressable {
        bool held = false;     // by its own events (mouse button 0 also by touches, see EndPublish)
        bool changed = false;  // in this publish
    };

    Touch* Find(int fingerId);
    bool ApplyFinger(const InputEvent& event);
    static bool ApplyPress(Pressable& state, bool press);
    static void SetEdges(Button& edges, bool held);
    bool AnyFingerDown() const;

    std::vector<Touch> _touches;
    Vector2 _mousePosition;
    Vector2 _scrollDelta;
    std::array<Pressable, MouseButtonCount> _mouse{};
    std::array<Button, MouseButtonCount> _buttons{};
    std::array<Pressable, KeyCount> _keyPresses{};
    std::array<Button, KeyCount> _keys{};
};

}  // namespace Platform::Detail
