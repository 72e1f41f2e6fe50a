#include "game/iap/IAPConfig.h"

namespace ZuvodoRazidav::IAP {

std::shared_ptr<IAPConfig> IAPConfig::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<IAPConfig>(json);
}

}  // namespace ZuvodoRazidav::IAP
