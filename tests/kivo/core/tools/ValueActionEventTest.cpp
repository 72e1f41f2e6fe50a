/*
 * Fixes the order, matching and change rules of ValueActionEvent and its disposable variant by
 * running the same typed tests on both. An event keeps one handler in an inline place and further
 * ones in a list; Invoke runs the inline handler first and then walks the list. Handlers write
 * their letter and value into a Recorder, and the tests compare that record with the expected
 * calls. The closing tests cover what only the disposable variant has: the effect of Dispose on
 * the list and on a running walk.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "kivo/core/tools/DisposableValueActionEvent.h"
#include "kivo/core/tools/ValueActionEvent.h"
#include "platform/object/Exceptions.h"

namespace {

using Kivo::Core::Tools::DisposableValueActionEvent;
using Kivo::Core::Tools::ValueAction;
using Kivo::Core::Tools::ValueActionEvent;
using Call = std::pair<char, int>;
using Calls = std::vector<Call>;

// Handlers A, B and C record their name and value.
struct Recorder {
    Calls calls;
    void A(int v) { calls.emplace_back('A', v); }
    void B(int v) { calls.emplace_back('B', v); }
    void C(int v) { calls.emplace_back('C', v); }
};

template <typename Event>
class ValueActionEventTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Event is a template parameter, so for the variant without Dispose the call is dropped at
        // compile time instead of failing to build.
        if constexpr (requires { event.Dispose(); }) event.Dispose();
    }
    ValueAction<int> A(int v) { return {v, {&rec, &Recorder::A}}; }
    ValueAction<int> B(int v) { return {v, {&rec, &Recorder::B}}; }
    ValueAction<int> C(int v) { return {v, {&rec, &Recorder::C}}; }
    // Clears the record first, so the result holds this one invocation's calls. When Invoke may
    // throw, tests clear and call by hand, because the record would not be returned.
    Calls Invoked() {
        rec.calls.clear();
        event.Invoke();
        return rec.calls;
    }

    // Declared before the event so that it is destroyed after it: the handlers point to this
    // object.
    Recorder rec;
    Event event;
};

using Events = ::testing::Types<ValueActionEvent<int>, DisposableValueActionEvent<int>>;
TYPED_TEST_SUITE(ValueActionEventTest, Events);

TYPED_TEST(ValueActionEventTest, InvokeWithoutHandlersDoesNothing) { EXPECT_TRUE(this->Invoked().empty()); }

TYPED_TEST(ValueActionEventTest, CallsTheInlineHandlerThenTheListInOrderDuplicatesIncluded) {
    this->event.Register(this->A(1));
    this->event.Register(this->B(2));
    this->event.Register(this->C(3));
    this->event.Register(this->B(2));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}, {'B', 2}, {'C', 3}, {'B', 2}}));
}

// A(1) is inline and A(2) is in the list. Unregistering A(2) compares just the callback with the
// inline place, so it takes out A(1) and the list entry with value 2 stays.
TYPED_TEST(ValueActionEventTest, TheInlineHandlerIsMatchedByCallbackOnly) {
    this->event.Register(this->A(1));
    this->event.Register(this->A(2));
    this->event.Unregister(this->A(2));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 2}}));
}

// The list starts as B1, B2, B1. Removing B(1) takes the first match and keeps the order of the
// rest, leaving B2, B1; B(3) has a known callback but no matching value, so nothing goes.
TYPED_TEST(ValueActionEventTest, ListEntriesAreMatchedByValueAndCallbackFirstOneOnly) {
    this->event.Register(this->A(1));
    this->event.Register(this->B(1));
    this->event.Register(this->B(2));
    this->event.Register(this->B(1));
    this->event.Unregister(this->B(1));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}, {'B', 2}, {'B', 1}}));
    this->event.Unregister(this->B(3));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}, {'B', 2}, {'B', 1}}));
}

TYPED_TEST(ValueActionEventTest, UnknownHandlersChangeNothingWithOrWithoutAList) {
    this->event.Register(this->A(1));
    this->event.Unregister(this->B(1));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}}));
    this->event.Register(this->C(3));
    this->event.Unregister(this->B(1));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}, {'C', 3}}));
}

// Removing the inline handler does not move B up from the list. The free place is filled by the
// next Register, so C runs before B although it was added later.
TYPED_TEST(ValueActionEventTest, TheFreedInlinePlaceGoesToTheNextRegistrationWhichRunsFirst) {
    this->event.Register(this->A(1));
    this->event.Register(this->B(2));
    this->event.Unregister(this->A(1));
    EXPECT_EQ(this->Invoked(), (Calls{{'B', 2}}));
    this->event.Register(this->C(3));
    EXPECT_EQ(this->Invoked(), (Calls{{'C', 3}, {'B', 2}}));
}

// A free inline place has an absent callback, which equals that of the silent action.
// Unregistering silent therefore ends at the inline place and does not reach its entry in the
// list.
TYPED_TEST(ValueActionEventTest, AnAbsentCallbackMatchesAFreeInlinePlaceAndLeavesTheListAlone) {
    ValueAction<int> silent(5, nullptr);
    this->event.Register(this->A(1));
    this->event.Register(silent);
    this->event.Register(this->B(2));
    this->event.Unregister(this->A(1));
    this->event.Unregister(silent);
    this->event.Unregister(this->B(2));  // in the list: found there
    this->event.Register(this->C(3));
    EXPECT_EQ(this->Invoked(), (Calls{{'C', 3}})) << "the silent entry stays in the list and is skipped";
}

TYPED_TEST(ValueActionEventTest, AHandlerThatChangesTheListFailsTheWalkAtTheNextStep) {
    auto& event = this->event;
    bool registered = false;
    // The flag limits the registration to a single one. A holds the inline place, so C goes to the
    // list that is being walked, and the step after adder notices the change before B.
    ValueAction<int> adder(0, [&event, &registered, this](int) {
        if (!std::exchange(registered, true)) event.Register(this->C(9));
    });
    event.Register(this->A(1));
    event.Register(adder);
    event.Register(this->B(2));
    this->rec.calls.clear();
    EXPECT_THROW(event.Invoke(), Platform::InvalidOperationException);
    EXPECT_EQ(this->rec.calls, (Calls{{'A', 1}})) << "B is not reached";
}

TYPED_TEST(ValueActionEventTest, RemovingFromTheListAfterItsLastEntryStillFails) {
    auto& event = this->event;
    event.Register(this->A(1));
    event.Register(this->B(2));
    // The remover is the last list entry, yet the walk takes one more step to find the end, and
    // the change is noticed there.
    ValueAction<int> remover(0, [&event, this](int) { event.Unregister(this->B(2)); });
    event.Register(remover);
    EXPECT_THROW(event.Invoke(), Platform::InvalidOperationException);
}

TYPED_TEST(ValueActionEventTest, ChangesOfTheInlinePlaceDuringInvokeDoNotFail) {
    auto& event = this->event;
    ValueAction<int> self;
    // The lambda holds self by reference, so at call time it sees the finished action and can
    // match its own callback.
    self = ValueAction<int>(0, [&event, &self](int) { event.Unregister(self); });
    event.Register(self);
    event.Register(this->B(2));
    // C(0) matches an inline C(3), since the value is ignored there. In the first Invoke the
    // inline place is already empty and C is not in the list, so nothing changes and the walk goes
    // on.
    ValueAction<int> clearsInline(0, [&event, this](int) { event.Unregister(this->C(0)); });
    event.Register(clearsInline);
    EXPECT_EQ(this->Invoked(), (Calls{{'B', 2}})) << "the inline handler removed itself and the walk went on";
    event.Register(this->C(3));
    EXPECT_EQ(this->Invoked(), (Calls{{'C', 3}, {'B', 2}})) << "a list handler empties the inline place";
    EXPECT_EQ(this->Invoked(), (Calls{{'B', 2}}));
}

TYPED_TEST(ValueActionEventTest, AHandlerExceptionEndsTheInvokeAndReachesTheCaller) {
    this->event.Register(this->A(1));
    this->event.Register(ValueAction<int>(0, [](int) { throw std::runtime_error("handler"); }));
    this->event.Register(this->B(2));
    this->rec.calls.clear();
    EXPECT_THROW(this->event.Invoke(), std::runtime_error);
    EXPECT_EQ(this->rec.calls, (Calls{{'A', 1}}));
}

TYPED_TEST(ValueActionEventTest, CopiesShareTheListButNotTheInlineHandler) {
    this->event.Register(this->A(1));
    this->event.Register(this->B(2));
    // Copying duplicates the inline place but refers to the same list. The copy swaps its own A
    // for C(3) unseen by the original, whereas C(4) lands in the shared list and shows up in both.
    TypeParam copy = this->event;
    copy.Unregister(this->A(1));
    copy.Register(this->C(3));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}, {'B', 2}}));
    copy.Register(this->C(4));
    EXPECT_EQ(this->Invoked(), (Calls{{'A', 1}, {'B', 2}, {'C', 4}}));
}

class DisposableValueActionEventTest : public ::testing::Test {
protected:
    ValueAction<int> A(int v) { return {v, {&rec, &Recorder::A}}; }
    ValueAction<int> B(int v) { return {v, {&rec, &Recorder::B}}; }
    Recorder rec;
    DisposableValueActionEvent<int> event;
};

TEST_F(DisposableValueActionEventTest, UseOfTheListAfterDisposeIsRefused) {
    event.Register(A(1));
    event.Register(B(2));
    event.Dispose();
    // The inline place is taken, so this registration needs the disposed list.
    EXPECT_THROW(event.Register(B(3)), Platform::ObjectDisposedException);
    // The inline handler runs before the list is touched, so A is recorded although the call
    // throws.
    EXPECT_THROW(event.Invoke(), Platform::ObjectDisposedException);
    EXPECT_EQ(rec.calls, (Calls{{'A', 1}})) << "the inline handler stays";
}

TEST_F(DisposableValueActionEventTest, WithoutAListDisposeLeavesTheInlineHandlerWorking) {
    event.Register(A(1));
    // With a single handler no list was ever taken, so later calls have nothing disposed to run
    // into.
    event.Dispose();
    event.Invoke();
    EXPECT_EQ(rec.calls, (Calls{{'A', 1}}));
}

TEST_F(DisposableValueActionEventTest, DisposeByAHandlerFailsTheWalk) {
    event.Register(A(1));
    // A list disposed in mid-walk counts as changed, so the error is InvalidOperationException and
    // not the ObjectDisposedException of an Invoke that starts afterwards.
    event.Register(ValueAction<int>(0, [this](int) { event.Dispose(); }));
    event.Register(B(2));
    EXPECT_THROW(event.Invoke(), Platform::InvalidOperationException);
}

}  // namespace
