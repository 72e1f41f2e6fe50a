#pragma once
// Sharing through the app's Android share class. Main thread only; nothing is caught: a failed
// file write or Java call reaches the caller.

#include <cstdint>
#include <span>
#include <string_view>

namespace Kivo::Core::Environment {

class KivoNativeShare {
public:
    // Writes the image to "kivo_share_image.png" in the temporary cache folder (replacing an earlier
    // one) and hands its path and the text, with the current activity, to the Java share class.
    // Throws Platform::IOException when the file cannot be written, Platform::AndroidJavaException
    // when the Java side fails and Platform::InvalidOperationException off Android.
    static void ShareImageWithText(std::span<const std::uint8_t> imageData, std::string_view text);

    // Only logs that sharing a file is not supported, on every platform.
    static void ShareFile(std::string_view filePath);
};

}  // namespace Kivo::Core::Environment
