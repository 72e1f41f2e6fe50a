#pragma once
// A class on the Java side, implemented in C++: its full name and its static methods and fields.
// Classes are made once and kept in the JavaClassRegistry; scripts reach them through
// AndroidJavaClass.

#include <string>

#include "platform/android/JavaMembers.h"

namespace Platform {

class JavaClass {
public:
    explicit JavaClass(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    JavaMembers& Statics() { return _statics; }
    const JavaMembers& Statics() const { return _statics; }

private:
    std::string _name;
    JavaMembers _statics;
};

}  // namespace Platform
