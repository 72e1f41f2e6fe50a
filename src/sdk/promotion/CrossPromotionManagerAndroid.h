#pragma once
// Cross-promotion on Android: an app is installed when the package manager knows its package; the
// download opens the Play Store's page of the app (package "com.android.vending", a market
// address), or its web page in the browser when the store cannot open.

#include "sdk/promotion/BaseCrossPromotionManager.h"

namespace Velmo::Ostrel::Tools {

class CrossPromotionManagerAndroid : public BaseCrossPromotionManager {
public:
    static constexpr const char* PLAY_STORE_PACKAGE = "com.android.vending";
    static constexpr const char* WebDetailsAddress = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* MarketDetailsAddress = "market://details?id=";

    void ShowPopup(const std::string& bundleId) override;
    bool IsAppInstalled(const std::string& bundleId) override;
    void OpenPlayStore(const std::string& bundleId);
    void OpenPlayStoreInBrowser(const std::string& bundleId);
};

}  // namespace Velmo::Ostrel::Tools
