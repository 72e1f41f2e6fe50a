#pragma once
// The gallery where the platform has none: an image is written, replacing one of the same name,
// into the folder "OstrelImages" of the persistent-data folder, and no address is given; the
// screen resolution stays. A name that is not a plain file name ("a/b", "..") is refused with an
// error under "MEDIA", as is a file that cannot be written.

#include "sdk/core/tools/BaseNativeGallery.h"

namespace Velmo::Ostrel::Tools {

class NativeGalleryPlaceholder : public BaseNativeGallery {
public:
    static constexpr const char* Folder = "OstrelImages";

    std::optional<std::string> SaveImageToGallery(const std::vector<std::uint8_t>& imageBytes, int length,
                                                  const std::string& imageName) override;
    void SetScreenResolution(int, int) override {}
};

}  // namespace Velmo::Ostrel::Tools
