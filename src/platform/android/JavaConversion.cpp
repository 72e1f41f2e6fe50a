/*
 * Words the error for a result of the wrong type: "Task.isComplete as int: it is", then the actual
 * type.
 */
#include "platform/android/JavaConversion.h"

#include <fmt/format.h>

namespace Platform::JavaConversion {

std::string MismatchText(std::string_view owner, std::string_view member, std::string_view requested,
                         const JavaValue& actual) {
    return fmt::format("{0}.{1} as {2}: it is {3}", owner, member, requested, JavaTypeName(actual));
}

}  // namespace Platform::JavaConversion
