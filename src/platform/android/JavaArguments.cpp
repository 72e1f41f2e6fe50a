/*
 * Checks the arguments of a Java call and words the errors. At holds the one range check, which
 * IsNull and the typed Get rely on, while Mismatch returns its exception for Get to throw.
 */
#include "platform/android/JavaArguments.h"

#include <fmt/format.h>

namespace Platform {

namespace {
constexpr std::string_view IllegalArgument = "java.lang.IllegalArgumentException";
}  // namespace

void JavaArguments::ExpectCount(std::size_t count) const {
    if (_values.size() != count)
        throw AndroidJavaException(IllegalArgument,
                                   fmt::format("{0} takes {1} arguments, got {2}", _method, count, _values.size()));
}

bool JavaArguments::IsNull(std::size_t index) const {
    const JavaValue& value = At(index);
    if (std::holds_alternative<JavaNull>(value)) return true;
    // Null has two forms: JavaNull, and an object pointer that is empty. A test for JavaNull alone
    // would miss the second.
    const auto* object = std::get_if<std::shared_ptr<JavaInstance>>(&value);
    return object && !*object;
}

const JavaValue& JavaArguments::At(std::size_t index) const {
    // Indexes start at 0, so with two values index 2 throws "has no argument 2 (2 given)".
    if (index >= _values.size())
        throw AndroidJavaException(IllegalArgument,
                                   fmt::format("{0} has no argument {1} ({2} given)", _method, index, _values.size()));
    return _values[index];
}

AndroidJavaException JavaArguments::Mismatch(std::size_t index, const JavaValue& value) const {
    return AndroidJavaException(IllegalArgument, fmt::format("argument {0} of {1} cannot be {2}", index, _method,
                                                             JavaTypeName(value)));
}

}  // namespace Platform
