#pragma once
// Sharing on Android through a chooser: a text as "text/plain" ("Share to"), an image saved to the
// gallery first (once per name: the address is remembered) and offered as an "image/png" stream
// ("Share Image") that the receiver may read but not write.

#include <map>
#include <string>

#include "sdk/promotion/BaseSocialMediaManager.h"

namespace Velmo::Ostrel {

class SocialMediaManagerAndroid : public BaseSocialMediaManager {
public:
    void Share(const std::string& text) override;
    void Share(const std::vector<std::uint8_t>& image, const std::string& imageName) override;

private:
    std::map<std::string, std::string> _savedImages;
};

}  // namespace Velmo::Ostrel
