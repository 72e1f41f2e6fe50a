/*
 * Converts a store value to its name and back, with StoreName as the single table for both
 * directions.
 */
#include "sdk/core/Store.h"

namespace Velmo::Ostrel::Core {

std::string StoreName(Store store) {
    switch (store) {
        case Store::Unknown: return "Unknown";
        case Store::Arcade: return "Arcade";
        case Store::AppStore: return "AppStore";
        case Store::PlayStore: return "PlayStore";
        case Store::Amazon: return "Amazon";
        case Store::Huawei: return "Huawei";
        case Store::Samsung: return "Samsung";
        case Store::Xiaomi: return "Xiaomi";
        case Store::Oppo: return "Oppo";
    }
    return std::to_string(static_cast<int>(store));
}

std::optional<Store> ParseStore(std::string_view name) {
    using enum Store;
    // Searches by name through StoreName, so a new member needs a place in this list as well as a
    // case there. A number text such as "7" matches nothing.
    for (Store store : {Unknown, Arcade, AppStore, PlayStore, Amazon, Huawei, Samsung, Xiaomi, Oppo})
        if (StoreName(store) == name) return store;
    return std::nullopt;
}

}  // namespace Velmo::Ostrel::Core
