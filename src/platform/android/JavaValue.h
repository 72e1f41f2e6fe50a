#pragma once
// A value crossing the Java bridge: null, boolean, int, long, float, double, a string, an array
// of strings, an array of bytes or an object on the Java side.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

class JavaInstance;

using JavaNull = std::monostate;
// A Java String[].
using JavaStringArray = std::vector<std::string>;
// A Java byte[].
using JavaByteArray = std::vector<std::uint8_t>;
using JavaValue = std::variant<JavaNull, bool, std::int32_t, std::int64_t, float, double, std::string,
                               JavaStringArray, std::shared_ptr<JavaInstance>, JavaByteArray>;

// The Java name of the value's type ("null", "boolean", "int", "long", "float", "double",
// "String", "String[]", "byte[]", or the object's class name).
std::string JavaTypeName(const JavaValue& value);

}  // namespace Platform
