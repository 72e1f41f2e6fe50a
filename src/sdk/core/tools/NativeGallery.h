#pragma once
// The device's photo gallery, from one service object made on first use (the platform's gallery,
// NativeGalleryPlaceholder where there is none); used by the screenshot tool and the share
// service. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/tools/BaseNativeGallery.h"

namespace Velmo::Ostrel::Tools {

class NativeGallery {
public:
    NativeGallery() = delete;

    static BaseNativeGallery& Instance();
    // The saved image's address, or none.
    static std::optional<std::string> SaveImageToGallery(const std::vector<std::uint8_t>& imageBytes, int length,
                                                         const std::string& imageName) {
        return Instance().SaveImageToGallery(imageBytes, length, imageName);
    }
    static void SetScreenResolution(int width, int height) { Instance().SetScreenResolution(width, height); }

    // A fresh process: the service is made again at the next use.
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
