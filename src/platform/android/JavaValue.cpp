/*
 * Names a value's Java type by visiting the variant with one overload for each alternative, so an
 * alternative added to JavaValue needs its own overload here.
 */
#include "platform/android/JavaValue.h"

#include "platform/android/JavaInstance.h"

namespace Platform {

namespace {

struct TypeNameOfValue {
    std::string operator()(JavaNull) const { return "null"; }
    std::string operator()(bool) const { return "boolean"; }
    std::string operator()(std::int32_t) const { return "int"; }
    std::string operator()(std::int64_t) const { return "long"; }
    std::string operator()(float) const { return "float"; }
    std::string operator()(double) const { return "double"; }
    std::string operator()(const std::string&) const { return "String"; }
    std::string operator()(const JavaStringArray&) const { return "String[]"; }
    std::string operator()(const JavaByteArray&) const { return "byte[]"; }
    // A JavaValue can hold an object pointer that is empty. It is named "null" just as JavaNull
    // is, and the test keeps ClassName from being called through an empty pointer.
    std::string operator()(const std::shared_ptr<JavaInstance>& object) const {
        return object ? object->ClassName() : "null";
    }
};

}  // namespace

std::string JavaTypeName(const JavaValue& value) { return std::visit(TypeNameOfValue{}, value); }

}  // namespace Platform
