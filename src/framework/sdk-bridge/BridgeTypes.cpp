/*
 * Enters the bridge's wrapper classes in the type registry by name and takes them out again, both
 * from one shared type list.
 */
#include "framework/sdk-bridge/BridgeTypes.h"

#include "framework/sdk-bridge/AnalyticsWrapper.h"
#include "framework/sdk-bridge/BottomAreaWrapper.h"
#include "framework/sdk-bridge/InitializerWrapper.h"
#include "framework/sdk-bridge/LogWrapper.h"
#include "framework/sdk-bridge/NativeDataWrapper.h"
#include "framework/sdk-bridge/SuperUserWrapper.h"
#include "platform/object/TypeName.h"
#include "platform/object/TypeRegistry.h"

namespace Velmo::Tamber::Ostrel {

namespace {
template <typename... Wrapper>
struct Wrappers {
    // The comma fold handles the types from left to right.
    static void Register() { (Platform::TypeRegistry::Register<Wrapper>(Module), ...); }
    // Removal goes by qualified name, so it must use the same Module as Register.
    static void Unregister() {
        (Platform::TypeRegistry::Unregister(
             Platform::TypeRegistry::QualifiedName(Platform::FullTypeName<Wrapper>(), Module)),
         ...);
    }
};
using All = Wrappers<InitializerWrapper, LogWrapper, AnalyticsWrapper, SuperUserWrapper, BottomAreaWrapper,
                     NativeDataWrapper>;
}  // namespace

void RegisterBridgeTypes() { All::Register(); }

void UnregisterBridgeTypes() { All::Unregister(); }

}  // namespace Velmo::Tamber::Ostrel
