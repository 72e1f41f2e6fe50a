/*
 * Turns a product's stored price into display text and walks its contents in list order; neither
 * method changes the product's own fields.
 */
#include "game/iap/Product.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoAssert.h"

namespace ZuvodoRazidav::IAP {

// fmt ignores the locale here, so the separator is a point everywhere: 5 gives "5.00 $".
std::string Product::PlaceholderPrice() const { return fmt::format("{0:.2f} $", Price); }

void Product::ApplyContents() const {
    for (const std::shared_ptr<ProductContentBase>& content : Contents) {
        if (Kivo::Core::Logging::KivoAssert::IsTrue(content != nullptr, "Product content cannot be null.")) continue;
        content->Apply();
    }
}

}  // namespace ZuvodoRazidav::IAP
