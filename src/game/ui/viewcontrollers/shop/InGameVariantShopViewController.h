#pragma once
// The in-level coin shop with its own layout, used while the shop bundle is switched on; a type of
// its own so that it has its own template.

#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class InGameVariantShopViewController : public InGameShopViewController {};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
