#pragma once
// Short modal messages in the platform's own alert dialogs, through one service object made on
// first use (NativePopupAndroid on Android, NativePopupPlaceholder elsewhere): alerts with one,
// two or three buttons, an alert whose message carries one link, and a one-line e-mail form.
// Outcomes reach the caller only through the buttons' actions, which run on the device's UI
// thread, not on the main thread: an action that touches engine or game state hands that work
// to the main thread itself (Misc::MainThreadDispatcher). Requests come from the main thread.
//
// The description is simple HTML on Android (bold, line breaks, links); the other texts are
// plain.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/Texture2D.h"
#include "sdk/core/tools/NativeButton.h"
#include "sdk/core/tools/NativeFormButton.h"
#include "sdk/core/tools/internal/BaseNativePopup.h"

namespace Velmo::Ostrel::Tools {

class NativePopup {
public:
    static constexpr std::string_view TEMP_POPUP_IMAGE_NAME = "temp_popup_image.png";

    NativePopup() = delete;

    static Internal::BaseNativePopup& Instance();

    static void Prompt(const std::string& title, const std::string& description, const NativeButton& button) {
        Instance().Show(title, description, button);
    }
    // The first button is the Accepted one, the second the Declined one.
    static void Prompt(const std::string& title, const std::string& description, const NativeButton& firstButton,
                       const NativeButton& secondButton) {
        Instance().Show(title, description, firstButton, secondButton);
    }
    // Accepted, Remind and Declined.
    static void Prompt(const std::string& title, const std::string& description, const NativeButton& firstButton,
                       const NativeButton& secondButton, const NativeButton& thirdButton) {
        Instance().Show(title, description, firstButton, secondButton, thirdButton);
    }
    // Every occurrence of linkLabel in the description becomes a link to linkURL.
    static void Prompt(const std::string& title, const std::string& description, const std::string& linkLabel,
                       const std::string& linkURL, const NativeButton& button) {
        Instance().ShowWithLink(title, description, linkLabel, linkURL, button);
    }
    // The image goes to SaveImageToTempFile, the alert gets that file, and the file is deleted as
    // soon as the request returns (also when it throws).
    static void PromptWithImage(const std::string& title, const std::string& description,
                                const Platform::Texture2D& image, const NativeButton& firstButton);
    static void PromptWithImage(const std::string& title, const std::string& description,
                                const Platform::Texture2D& image, const NativeButton& firstButton,
                                const NativeButton& secondButton);
    static void PromptWithImage(const std::string& title, const std::string& description,
                                const Platform::Texture2D& image, const NativeButton& firstButton,
                                const NativeButton& secondButton, const NativeButton& thirdButton);
    // A form for an e-mail address, pre-filled with formText; OK is enabled only while the text
    // reads as an address. Both buttons pass the text, trimmed.
    static void PromptForm(const std::string& title, const std::string& description, const std::string& formText,
                           const NativeFormButton& okButton, const NativeFormButton& cancelButton) {
        Instance().ShowSingleTextBoxForm(title, description, formText, okButton, cancelButton);
    }

    // Writes the texture as PNG to "temp_popup_image.png" in the persistent-data folder (made or
    // replaced) and returns the path; a texture the encoder refuses is encoded from its readable
    // copy (TextureDecompressor). File errors reach the caller (IOException).
    static std::filesystem::path SaveImageToTempFile(const Platform::Texture2D& image);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
