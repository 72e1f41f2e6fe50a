#pragma once
// The service behind NativeGallery: saving images to the device's photo gallery and setting the
// screen resolution where the platform allows it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools {

class BaseNativeGallery : public Core::Internal::ReflectedObject {
public:
    // The saved image's address, or none.
    virtual std::optional<std::string> SaveImageToGallery(const std::vector<std::uint8_t>& imageBytes, int length,
                                                          const std::string& imageName) = 0;
    virtual void SetScreenResolution(int width, int height) = 0;

protected:
    BaseNativeGallery() = default;
};

}  // namespace Velmo::Ostrel::Tools
