/*
 * Gives access to the platform's popup service and prepares images for it. The service takes a
 * file path, not a texture, so each PromptWithImage overload goes through WithTempImage: it writes
 * the PNG, calls the service with the path and deletes the file. A service must therefore have
 * finished with the file when its ShowWithImage returns.
 */
#include "sdk/core/tools/NativePopup.h"

#include <string_view>
#include <system_error>
#include <vector>

#include "platform/app/Application.h"
#include "platform/io/File.h"
#include "platform/render/ImageConversion.h"
#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/tools/TextureDecompressor.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<Internal::BaseNativePopup>& Slot() {
    static Core::Internal::ServiceSlot<Internal::BaseNativePopup> slot;
    return slot;
}

// Shows the image alert with the image's temporary file, which goes as soon as the request
// returns.
template <typename Show>
void WithTempImage(const Platform::Texture2D& image, Show show) {
    // Written before the guard below exists, so when this throws, show is not called and nothing
    // is deleted.
    const std::filesystem::path path = NativePopup::SaveImageToTempFile(image);
    struct DeleteAfter {
        const std::filesystem::path& path;
        ~DeleteAfter() {
            // The overload with an error code does not throw on a file system error; an exception
            // leaving this destructor would end the process.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } deleteAfter{path};
    show(path.string());
}
}  // namespace

Internal::BaseNativePopup& NativePopup::Instance() { return Slot().Get(); }

void NativePopup::PromptWithImage(const std::string& title, const std::string& description,
                                  const Platform::Texture2D& image, const NativeButton& firstButton) {
    WithTempImage(image, [&](const std::string& path) { Instance().ShowWithImage(title, description, path, firstButton); });
}

void NativePopup::PromptWithImage(const std::string& title, const std::string& description,
                                  const Platform::Texture2D& image, const NativeButton& firstButton,
                                  const NativeButton& secondButton) {
    WithTempImage(image, [&](const std::string& path) {
        Instance().ShowWithImage(title, description, path, firstButton, secondButton);
    });
}

void NativePopup::PromptWithImage(const std::string& title, const std::string& description,
                                  const Platform::Texture2D& image, const NativeButton& firstButton,
                                  const NativeButton& secondButton, const NativeButton& thirdButton) {
    WithTempImage(image, [&](const std::string& path) {
        Instance().ShowWithImage(title, description, path, firstButton, secondButton, thirdButton);
    });
}

std::filesystem::path NativePopup::SaveImageToTempFile(const Platform::Texture2D& image) {
    std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(image);
    // An empty result is the encoder's refusal, which leads to a second try on the decompressed
    // copy.
    if (png.empty()) png = Platform::ImageConversion::EncodeToPNG(*TextureDecompressor::DecompressTexture(&image));
    // The name is fixed, so a second call replaces the first call's file.
    const std::filesystem::path path =
        std::filesystem::path(Platform::Application::PersistentDataPath()) / TEMP_POPUP_IMAGE_NAME;
    Platform::IO::File::WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    return path;
}

// The popup state in the base class is static and outlives the service object, so emptying the
// slot alone would carry it into the next test.
void NativePopup::ResetForTests() {
    Slot().Reset();
    Internal::BaseNativePopup::ResetForTests();
}

}  // namespace Velmo::Ostrel::Tools
