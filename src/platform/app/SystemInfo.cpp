#include "platform/app/SystemInfo.h"

#include "platform/app/Engine.h"

namespace Platform {

std::string SystemInfo::DeviceModel() {
    const Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().device.model : std::string();
}

}  // namespace Platform
