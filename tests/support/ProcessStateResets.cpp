#include "support/ProcessStateResets.h"

#include <gtest/gtest.h>

#include <vector>

namespace Testing {

namespace {

class ResetListener : public ::testing::EmptyTestEventListener {
public:
    std::vector<void (*)()> resets;

    // Before the test's fixture is made: the one before has been destroyed with its engine.
    void OnTestStart(const ::testing::TestInfo&) override {
        for (void (*reset)() : resets) reset();
    }
};

ResetListener& Listener() {
    static ResetListener* const listener = [] {
        auto* made = new ResetListener();
        // The listener list owns what it is given.
        ::testing::UnitTest::GetInstance()->listeners().Append(made);
        return made;
    }();
    return *listener;
}

}  // namespace

bool ResetBeforeEachTest(void (*reset)()) {
    Listener().resets.push_back(reset);
    return true;
}

}  // namespace Testing
