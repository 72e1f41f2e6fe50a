#pragma once
// The store a build is made for.

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Ostrel::Core {

enum class Store {
    Unknown = -9999,
    Arcade = -2,
    AppStore = -1,
    PlayStore = 0,
    Amazon = 1,
    Huawei = 2,
    Samsung = 3,
    Xiaomi = 4,
    Oppo = 5,
};

// The member's name ("PlayStore"); a value without a member gives its number.
std::string StoreName(Store store);
// The member of that name, exactly as written; none for a name that is no member.
std::optional<Store> ParseStore(std::string_view name);

}  // namespace Velmo::Ostrel::Core
