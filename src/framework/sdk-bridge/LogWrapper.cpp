#include "framework/sdk-bridge/LogWrapper.h"

#include <string>

#include "sdk/core/Log.h"

namespace Velmo::Tamber::Ostrel {

void LogWrapper::Error(std::string_view tag, std::string_view message) {
    ::Velmo::Ostrel::Core::Log::Error(tag, std::string(message));
}

}  // namespace Velmo::Tamber::Ostrel
