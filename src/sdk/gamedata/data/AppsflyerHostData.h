#pragma once
// The remote override of the attribution SDK's server host ("OST_appsflyer_host").

#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Data {

struct AppsflyerHostData {
    // The vendor's standard host is a build setting this program does not carry; the simulated
    // SDK takes any name.
    static constexpr const char* DefaultName = "attribution.invalid";

    std::string Prefix;
    std::string Name = DefaultName;

    OSTREL_JSON_RECORD(AppsflyerHostData) {
        using Tools::JsonAlias;
        record.Name("Velmo.Ostrel.Data.AppsflyerHostData");
        record.Field("Prefix", &AppsflyerHostData::Prefix, JsonAlias("prefix"));
        record.Field("Name", &AppsflyerHostData::Name, JsonAlias("name"));
    }
};

}  // namespace Velmo::Ostrel::Data
