#pragma once
// The methods and fields of a Java class or object, implemented in C++ and found by name. The table
// is filled when its class or object is made and only read afterwards, so calls may come from any
// thread; a method that keeps state guards it itself.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/android/JavaArguments.h"
#include "platform/android/JavaValue.h"

namespace Platform {

using JavaMethod = std::function<JavaValue(const JavaArguments&)>;
using JavaField = std::function<JavaValue()>;
// Takes a written field's new value; throws AndroidJavaException for a value of another type.
using JavaFieldWriter = std::function<void(const JavaValue&)>;

class JavaMembers {
public:
    // A later member of the same name replaces the earlier one.
    void AddMethod(std::string name, JavaMethod method);
    void AddField(std::string name, JavaField field);
    // A field that can also be written.
    void AddField(std::string name, JavaField field, JavaFieldWriter writer);

    // owner names the class in the error of a missing member: AndroidJavaException
    // java.lang.NoSuchMethodError / java.lang.NoSuchFieldError "<owner>.<name>".
    JavaValue Call(std::string_view owner, std::string_view name, std::span<const JavaValue> args) const;
    JavaValue Get(std::string_view owner, std::string_view name) const;
    // Writing a missing field throws java.lang.NoSuchFieldError, a final one
    // java.lang.IllegalAccessException.
    void Set(std::string_view owner, std::string_view name, const JavaValue& value) const;

private:
    std::map<std::string, JavaMethod, std::less<>> _methods;
    std::map<std::string, JavaField, std::less<>> _fields;
    std::map<std::string, JavaFieldWriter, std::less<>> _writers;
};

}  // namespace Platform
