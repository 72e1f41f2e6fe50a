#pragma once
// An object on the Java side, implemented in C++: its class name and its instance methods and
// fields. Scripts reach it through AndroidJavaObject.

#include <string>

#include "platform/android/JavaMembers.h"

namespace Platform {

class JavaInstance {
public:
    explicit JavaInstance(std::string className) : _className(std::move(className)) {}
    // Objects that keep state of their own derive from it.
    virtual ~JavaInstance() = default;

    const std::string& ClassName() const { return _className; }
    JavaMembers& Members() { return _members; }
    const JavaMembers& Members() const { return _members; }

private:
    std::string _className;
    JavaMembers _members;
};

}  // namespace Platform
