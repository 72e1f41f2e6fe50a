#pragma once
// Sharing where no platform part is built: nothing happens.

#include "sdk/promotion/BaseSocialMediaManager.h"

namespace Velmo::Ostrel {

class SocialMediaManagerPlaceholder : public BaseSocialMediaManager {
public:
    void Share(const std::string&) override {}
    void Share(const std::vector<std::uint8_t>&, const std::string&) override {}
};

}  // namespace Velmo::Ostrel
