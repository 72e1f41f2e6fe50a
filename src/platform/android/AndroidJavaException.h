#pragma once
// An exception raised on the Java side of the bridge (a missing class, method or field, a bad
// argument, a failed operation of a Java class), brought over as a C++ exception. The text starts
// with the Java exception's class name: "java.lang.ClassNotFoundException: com.example.Missing".

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class AndroidJavaException : public std::runtime_error {
public:
    AndroidJavaException(std::string_view javaType, std::string_view detail)
        : std::runtime_error(std::string(javaType) + ": " + std::string(detail)) {}
};

}  // namespace Platform
