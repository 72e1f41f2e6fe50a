// The SDK's static state before every test (support/ProcessStateResets.h).

#include "sdk/core/internal/Initializer.h"
#include "support/ProcessStateResets.h"

namespace {
const bool registered = Testing::ResetBeforeEachTest(&Velmo::Ostrel::Core::Internal::Initializer::ResetForTests);
}  // namespace
