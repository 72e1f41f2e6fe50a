#pragma once
// One friend of the player on the social network, as the friend list's answer gives it.

#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::GameData {

struct FacebookFriendData {
    std::string Id;
    std::string Name;
    std::string PictureUrl;

    OSTREL_JSON_RECORD(FacebookFriendData) {
        record.Name("Velmo.Ostrel.GameData.FacebookFriendData");
        record.Field("Id", &FacebookFriendData::Id);
        record.Field("Name", &FacebookFriendData::Name);
        record.Field("PictureUrl", &FacebookFriendData::PictureUrl);
    }
};

}  // namespace Velmo::Ostrel::GameData
