#pragma once
// Settings of the level camera. Built so far: its initial orthographic size.
//
// JSON: {"_InitialSize": world units}.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::InGame::InGameCamera {

class CameraControllerConfig {
public:
    float InitialSize_ = 10;

    float InitialSize() const { return InitialSize_; }

    static std::shared_ptr<CameraControllerConfig> FromJson(const nlohmann::json& json) {
        return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<CameraControllerConfig>(json);
    }
};
KIVO_READABLE_RECORD(CameraControllerConfig, InitialSize_)

}  // namespace ZuvodoRazidav::InGame::InGameCamera
