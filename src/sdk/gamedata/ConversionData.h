#pragma once
// The install's conversion record as the attribution SDK delivered it, stored as JSON under
// "OST.Appsflyer.Conversion" (short member names; a member that holds its default is left out).

#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::GameData {

struct ConversionData {
    std::string ReferrerID;
    std::string CampaignName;
    std::string MediaSource;
    std::string SiteId;
    std::string RetargetingType;
    std::string Agency;
    std::string AFStatus;
    std::string InstallTime;
    std::string ClickTime;
    double CPI = 0;
    std::string Channel;

    OSTREL_JSON_RECORD(ConversionData) {
        using Tools::JsonAlias;
        using Tools::JsonIgnoreIfDefaultValue;
        record.Name("Velmo.Ostrel.GameData.ConversionData");
        record.Field("ReferrerID", &ConversionData::ReferrerID, JsonAlias("ref"), JsonIgnoreIfDefaultValue());
        record.Field("CampaignName", &ConversionData::CampaignName, JsonAlias("cp"), JsonIgnoreIfDefaultValue());
        record.Field("MediaSource", &ConversionData::MediaSource, JsonAlias("ms"), JsonIgnoreIfDefaultValue());
        record.Field("SiteId", &ConversionData::SiteId, JsonAlias("st"), JsonIgnoreIfDefaultValue());
        record.Field("RetargetingType", &ConversionData::RetargetingType, JsonAlias("rt"), JsonIgnoreIfDefaultValue());
        record.Field("Agency", &ConversionData::Agency, JsonAlias("ag"), JsonIgnoreIfDefaultValue());
        record.Field("AFStatus", &ConversionData::AFStatus, JsonAlias("s"), JsonIgnoreIfDefaultValue());
        record.Field("InstallTime", &ConversionData::InstallTime, JsonAlias("int"), JsonIgnoreIfDefaultValue());
        record.Field("ClickTime", &ConversionData::ClickTime, JsonAlias("clt"), JsonIgnoreIfDefaultValue());
        record.Field("CPI", &ConversionData::CPI, JsonAlias("cpi"), JsonIgnoreIfDefaultValue(0.0));
        record.Field("Channel", &ConversionData::Channel, JsonAlias("ch"), JsonIgnoreIfDefaultValue());
    }
};

}  // namespace Velmo::Ostrel::GameData
