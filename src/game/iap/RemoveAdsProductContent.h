#pragma once
// Permanent ad removal, granted through the SDK's player status.

#include <string_view>

#include "game/iap/ProductContentBase.h"

namespace ZuvodoRazidav::IAP {

class RemoveAdsProductContent : public ProductContentBase {
public:
    static constexpr std::string_view TypeName = "RemoveAdsProductContent";

    void Apply() override;
};

}  // namespace ZuvodoRazidav::IAP
