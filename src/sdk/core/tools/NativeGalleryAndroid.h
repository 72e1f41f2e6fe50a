#pragma once
// The photo gallery on Android, through the app's Java class
// "com.ostrel.nativegallery.NativeGallery": saveImageToGallery(activity, bytes, name) gives the
// saved image's address (its text), or none when there is no activity or the class gives null;
// the whole array is saved, whatever the length. SetScreenResolution sets the screen to that size,
// not full screen.

#include "sdk/core/tools/BaseNativeGallery.h"

namespace Velmo::Ostrel::Tools {

class NativeGalleryAndroid : public BaseNativeGallery {
public:
    static constexpr const char* JavaClassName = "com.ostrel.nativegallery.NativeGallery";

    std::optional<std::string> SaveImageToGallery(const std::vector<std::uint8_t>& imageBytes, int length,
                                                  const std::string& imageName) override;
    void SetScreenResolution(int width, int height) override;
};

}  // namespace Velmo::Ostrel::Tools
