#include "platform/android/JavaMembers.h"

#include <fmt/format.h>

#include "platform/android/AndroidJavaException.h"

namespace Platform {

void JavaMembers::AddMethod(std::string name, JavaMethod method) { _methods[std::move(name)] = std::move(method); }

void JavaMembers::AddField(std::string name, JavaField field) { _fields[std::move(name)] = std::move(field); }

JavaValue JavaMembers::Call(std::string_view owner, std::string_view name, std::span<const JavaValue> args) const {
    auto found = _methods.find(name);
    if (found == _methods.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError", fmt::format("{0}.{1}", owner, name));
    return found->second(JavaArguments(name, args));
}

JavaValue JavaMembers::Get(std::string_view owner, std::string_view name) const {
    auto found = _fields.find(name);
    if (found == _fields.end())
        throw AndroidJavaException("java.lang.NoSuchFieldError", fmt::format("{0}.{1}", owner, name));
    return found->second();
}

}  // namespace Platform
