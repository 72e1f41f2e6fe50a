#include "sdk/core/internal/NativeDataPlaceholder.h"

#include "sdk/core/ResourceData.h"

namespace Velmo::Ostrel::Core::Internal {

Store NativeDataPlaceholder::GetPackageSource() { return ResourceData::Instance().BuildStore; }

}  // namespace Velmo::Ostrel::Core::Internal
