#pragma once
// The shop screens' templates: the main menu's shop tab and its variant for the shop bundle (made
// for the menu, which builds its tabs itself), and the registered in-level shop, its variant, the
// purchase result and the purchase waiting screen. The product buttons come from the game's
// catalogue: the remove-ads product and the coin packs (every other product).

#include <string_view>

#include "kivo/systems/uisystem/ViewControllerTemplate.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class ShopTemplates {
public:
    ShopTemplates() = delete;

    static constexpr std::string_view ShopTabName = "ShopTab";
    static constexpr std::string_view VariantShopTabName = "VariantShopTab";
    static constexpr std::string_view InGameShopName = "InGameShop";
    static constexpr std::string_view InGameVariantShopName = "InGameVariantShop";
    static constexpr std::string_view PurchaseResultName = "PurchaseResult";
    static constexpr std::string_view PurchaseLoadingName = "PurchaseLoading";

    static Kivo::Systems::UISystem::ViewControllerTemplate ShopTab();
    // The coin packs first, on the shop bundle's colours.
    static Kivo::Systems::UISystem::ViewControllerTemplate VariantShopTab();
    static void Register();
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
