#pragma once
// The service behind NativePopup: the platform's alert dialogs. It keeps, class-wide, the
// callbacks of the button alert that is open (actionPack) and of the text form that is open
// (formActionPack): at most one of each, a newer alert of a kind taking the slot. The slots are
// filled on the main thread and taken on the device's UI thread, where the buttons are pressed.

#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/MessageState.h"
#include "sdk/core/tools/NativeButton.h"
#include "sdk/core/tools/NativeFormButton.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseNativePopup : public Core::Internal::ReflectedObject {
public:
    // The callbacks of one alert by outcome: Accepted runs the first, Remind the second, Declined
    // the third, each through SafeInvoke; any other outcome and an empty callback run nothing.
    template <typename... Args>
    class ActionPack {
    public:
        using Callback = Listener<Args...>;
        ActionPack(Callback first, Callback second, Callback third)
            : _firstAction(std::move(first)), _secondAction(std::move(second)), _thirdAction(std::move(third)) {}

        void Invoke(MessageState state, const Args&... values) const;

    private:
        Callback _firstAction;
        Callback _secondAction;
        Callback _thirdAction;
    };
    // The form's pack: its callbacks take the form's text.
    using FormActionPack = ActionPack<std::string>;

    virtual void Show(const std::string& title, const std::string& description, const NativeButton& button) = 0;
    virtual void Show(const std::string& title, const std::string& description, const NativeButton& firstButton,
                      const NativeButton& secondButton) = 0;
    virtual void Show(const std::string& title, const std::string& description, const NativeButton& firstButton,
                      const NativeButton& secondButton, const NativeButton& thirdButton) = 0;
    virtual void ShowSingleTextBoxForm(const std::string& title, const std::string& description,
                                       const std::string& formText, const NativeFormButton& okButton,
                                       const NativeFormButton& cancelButton) = 0;
    virtual void ShowWithLink(const std::string& title, const std::string& description, const std::string& linkLabel,
                              const std::string& linkURL, const NativeButton& button) = 0;
    virtual void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                               const NativeButton& firstButton) = 0;
    virtual void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                               const NativeButton& firstButton, const NativeButton& secondButton) = 0;
    virtual void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                               const NativeButton& firstButton, const NativeButton& secondButton,
                               const NativeButton& thirdButton) = 0;

    static void SetActionPack(Action first, Action second, Action third);
    static void SetActionPack(Listener<std::string> first, Listener<std::string> second, Listener<std::string> third);
    // The pending pack, taken out of its slot (none when the slot is empty).
    static std::optional<ActionPack<>> TakeActionPack();
    static std::optional<FormActionPack> TakeFormActionPack();
    static bool HasFormActionPack();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

protected:
    BaseNativePopup() = default;

private:
    static inline std::mutex _packMutex;
    static inline std::optional<ActionPack<>> actionPack;
    static inline std::optional<FormActionPack> formActionPack;
};

}  // namespace Velmo::Ostrel::Tools::Internal
