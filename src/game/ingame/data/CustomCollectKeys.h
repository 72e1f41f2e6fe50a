#pragma once
// The keys under which the behaviour store holds the game's custom collect behaviours.

#include <string_view>

namespace ZuvodoRazidav::InGame::Data::CustomCollectKeys {

inline constexpr std::string_view Coin = "coin";
inline constexpr std::string_view Mushroom = "mushroom";

}  // namespace ZuvodoRazidav::InGame::Data::CustomCollectKeys
