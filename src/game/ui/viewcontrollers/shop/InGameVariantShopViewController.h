#pragma once
// The in-level coin shop with its own layout, used when the shop bundle is on: a screen type of
// its own so that it has its own template. Built so far: the type.

#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

class InGameVariantShopViewController : public InGameShopViewController {};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
