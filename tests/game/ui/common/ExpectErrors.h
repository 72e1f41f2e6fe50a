#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetTesting {

// The console's errors, each holding the expected text (the logger adds its tags around it).
inline void ExpectErrors(const std::vector<std::string>& errors, const std::vector<std::string>& expected) {
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
}

}  // namespace WidgetTesting
