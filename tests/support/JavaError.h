#pragma once
// The text of the Java exception a call through the bridge throws, or a test failure when it
// throws none.

#include <gtest/gtest.h>

#include <string>

#include "platform/android/AndroidJavaException.h"

namespace Testing {

template <typename F>
std::string JavaError(F f) {
    try {
        f();
    } catch (const Platform::AndroidJavaException& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace Testing
