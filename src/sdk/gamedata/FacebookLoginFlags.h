#pragma once
// What a social-network login asks for beyond the profile: FriendList adds the friend list.

namespace Velmo::Ostrel::GameData {

enum class FacebookLoginFlags { None = 0, FriendList = 1 };

constexpr bool HasFlag(FacebookLoginFlags flags, FacebookLoginFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace Velmo::Ostrel::GameData
