#pragma once
// The share service of this platform, created on first use.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/promotion/BaseSocialMediaManager.h"

namespace Velmo::Ostrel {

class SocialMediaManager {
public:
    SocialMediaManager() = delete;

    static BaseSocialMediaManager& Instance();
    static void Share(const std::string& text) { Instance().Share(text); }
    static void Share(const std::vector<std::uint8_t>& image, const std::string& imageName) {
        Instance().Share(image, imageName);
    }

    static void ResetForTests();
};

}  // namespace Velmo::Ostrel
