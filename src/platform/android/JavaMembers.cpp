/*
 * Finds members by name in three maps: methods, field readers and field writers. A field is
 * writable when a writer stands beside its reader, so both AddField overloads keep these two maps
 * in step. Set looks for the reader first, which is how it tells a missing field from a final one.
 */
#include "platform/android/JavaMembers.h"

#include <fmt/format.h>

#include "platform/android/AndroidJavaException.h"

namespace Platform {

void JavaMembers::AddMethod(std::string name, JavaMethod method) { _methods[std::move(name)] = std::move(method); }

void JavaMembers::AddField(std::string name, JavaField field) {
    // Without this, a read-only field that replaces a writable one of the same name would keep the
    // old writer, and Set would go on accepting values.
    _writers.erase(name);
    _fields[std::move(name)] = std::move(field);
}

void JavaMembers::AddField(std::string name, JavaField field, JavaFieldWriter writer) {
    // The name is copied here because the next line moves it away.
    _writers[name] = std::move(writer);
    _fields[std::move(name)] = std::move(field);
}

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

void JavaMembers::Set(std::string_view owner, std::string_view name, const JavaValue& value) const {
    if (!_fields.contains(name))
        throw AndroidJavaException("java.lang.NoSuchFieldError", fmt::format("{0}.{1}", owner, name));
    auto writer = _writers.find(name);
    if (writer == _writers.end())
        throw AndroidJavaException("java.lang.IllegalAccessException", fmt::format("{0}.{1} is final", owner, name));
    writer->second(value);
}

}  // namespace Platform
