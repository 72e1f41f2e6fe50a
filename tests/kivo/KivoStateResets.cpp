// The static state of the engine layer and of the SDK its adapters reach, before every test
// (support/ProcessStateResets.h). The engine layer goes last: its log handler is made anew at the
// next line logged.

#include "kivo/KivoEntryPoints.h"
#include "sdk/core/internal/Initializer.h"
#include "support/ProcessStateResets.h"

namespace {
const bool sdkReset = Testing::ResetBeforeEachTest(&Velmo::Ostrel::Core::Internal::Initializer::ResetForTests);
const bool kivoReset = Testing::ResetBeforeEachTest(&Kivo::ResetForTests);
}  // namespace
