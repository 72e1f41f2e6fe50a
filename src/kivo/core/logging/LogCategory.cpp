/*
 * Turns a category into a string literal, which the caller must not free; a number outside the
 * enum matches no case.
 */
#include "kivo/core/logging/LogCategory.h"

namespace Kivo::Core::Logging {

const char* LogCategoryName(LogCategory category) {
    switch (category) {
        case LogCategory::Error: return "Error";
        case LogCategory::Assert: return "Assert";
        case LogCategory::Warning: return "Warning";
        case LogCategory::Log: return "Log";
        case LogCategory::Exception: return "Exception";
    }
    return "Unknown";
}

}  // namespace Kivo::Core::Logging
