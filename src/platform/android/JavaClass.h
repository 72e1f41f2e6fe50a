#pragma once
// A class on the Java side, implemented in C++: its full name, its static methods and fields, and
// how its objects are made (`new` with arguments). Classes are made once and kept in the
// JavaClassRegistry; scripts reach them through AndroidJavaClass, and make their objects through
// AndroidJavaObject's class-name constructor.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/android/JavaArguments.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/JavaMembers.h"

namespace Platform {

using JavaConstructor = std::function<std::shared_ptr<JavaInstance>(const JavaArguments&)>;

class JavaClass {
public:
    explicit JavaClass(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    JavaMembers& Statics() { return _statics; }
    const JavaMembers& Statics() const { return _statics; }

    void SetConstructor(JavaConstructor constructor) { _constructor = std::move(constructor); }
    // A new object of the class; a class without a constructor throws AndroidJavaException
    // java.lang.NoSuchMethodError "<class>.<init>".
    std::shared_ptr<JavaInstance> Construct(std::span<const JavaValue> args) const;

private:
    std::string _name;
    JavaMembers _statics;
    JavaConstructor _constructor;
};

}  // namespace Platform
