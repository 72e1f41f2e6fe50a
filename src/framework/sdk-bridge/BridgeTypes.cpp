#include "framework/sdk-bridge/BridgeTypes.h"

#include "framework/sdk-bridge/InitializerWrapper.h"
#include "framework/sdk-bridge/LogWrapper.h"
#include "platform/object/TypeRegistry.h"

namespace Velmo::Tamber::Ostrel {

namespace {
// The bridge's module, as the facades name it.
constexpr const char* Module = "Tamber.Ostrel";
}  // namespace

void RegisterBridgeTypes() {
    Platform::TypeRegistry::Register<InitializerWrapper>(Module);
    Platform::TypeRegistry::Register<LogWrapper>(Module);
}

}  // namespace Velmo::Tamber::Ostrel
