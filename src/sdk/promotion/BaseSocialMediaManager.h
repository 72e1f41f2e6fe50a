#pragma once
// The share service's platform part: a text or a PNG image to the system share sheet.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel {

class BaseSocialMediaManager : public Core::Internal::ReflectedObject {
public:
    virtual void Share(const std::string& text) = 0;
    virtual void Share(const std::vector<std::uint8_t>& image, const std::string& imageName) = 0;

protected:
    BaseSocialMediaManager() = default;
};

}  // namespace Velmo::Ostrel
