#pragma once
// The arguments of one Java call as the Java side's C++ code reads them. A missing argument or one
// of another type throws AndroidJavaException (java.lang.IllegalArgumentException) naming the
// method, as a call that matches no Java signature would.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaValue.h"

namespace Platform {

class JavaArguments {
public:
    JavaArguments(std::string_view method, std::span<const JavaValue> values) : _method(method), _values(values) {}

    std::size_t Count() const { return _values.size(); }
    // Throws unless exactly count arguments were given.
    void ExpectCount(std::size_t count) const;
    bool IsNull(std::size_t index) const;
    // The argument as it came, whatever its type.
    const JavaValue& At(std::size_t index) const;

    // The argument of type T: one of the JavaValue alternatives.
    template <typename T>
    const T& Get(std::size_t index) const {
        const JavaValue& value = At(index);
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw Mismatch(index, value);
    }

private:
    AndroidJavaException Mismatch(std::size_t index, const JavaValue& value) const;

    std::string_view _method;
    std::span<const JavaValue> _values;
};

}  // namespace Platform
