#pragma once
// The device's on-screen keyboard: opened by a focused input field, closed when its edit ends or
// the field goes. The device script's `type TEXT` is what a player types on it. Main thread.

#include "platform/object/Ref.h"
#include "platform/ui/InputField.h"

namespace Platform::UI {

class TouchScreenKeyboard {
public:
    TouchScreenKeyboard() = delete;

    static bool Visible() { return Target() != nullptr; }
    // The field the keyboard types into, while it is open and the field lives.
    static InputField* Target() { return _field.GetOrNull(); }
    static void Open(InputField& field) { _field = &field; }
    // Closes the keyboard when it types into that field.
    static void Close(const InputField& field) {
        if (_field.GetOrNull() == &field) _field = nullptr;
    }

private:
    static inline Ref<InputField> _field;
};

}  // namespace Platform::UI
