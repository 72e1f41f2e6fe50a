#pragma once
// The device's on-screen keyboard: opened by a focused input field, closed when its edit ends.
// The device script's `type TEXT` is what a player types on it. Main thread.

namespace Platform::UI {

class InputField;

class TouchScreenKeyboard {
public:
    TouchScreenKeyboard() = delete;

    static bool Visible() { return _field != nullptr; }
    // The field the keyboard types into, while it is open.
    static InputField* Target() { return _field; }
    static void Open(InputField& field) { _field = &field; }
    // Closes the keyboard when it types into that field.
    static void Close(const InputField& field) {
        if (_field == &field) _field = nullptr;
    }
    static void ResetForTests() { _field = nullptr; }

private:
    static inline InputField* _field = nullptr;
};

}  // namespace Platform::UI
