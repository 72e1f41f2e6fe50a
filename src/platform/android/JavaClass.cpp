/*
 * Runs the class's constructor function on the arguments, labelled with Java's internal
 * constructor name, which argument errors then show.
 */
#include "platform/android/JavaClass.h"

#include "platform/android/AndroidJavaException.h"

namespace Platform {

std::shared_ptr<JavaInstance> JavaClass::Construct(std::span<const JavaValue> args) const {
    if (!_constructor) throw AndroidJavaException("java.lang.NoSuchMethodError", _name + ".<init>");
    return _constructor(JavaArguments("<init>", args));
}

}  // namespace Platform
