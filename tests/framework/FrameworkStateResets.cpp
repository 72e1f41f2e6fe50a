// The static state of the SDK and of the framework, before every test
// (support/ProcessStateResets.h).

#include "framework/core/TamberEntryPoints.h"
#include "sdk/core/internal/Initializer.h"
#include "support/ProcessStateResets.h"

namespace {
const bool sdkReset = Testing::ResetBeforeEachTest(&Velmo::Ostrel::Core::Internal::Initializer::ResetForTests);
const bool frameworkReset = Testing::ResetBeforeEachTest(&Velmo::Tamber::ResetForTests);
}  // namespace
