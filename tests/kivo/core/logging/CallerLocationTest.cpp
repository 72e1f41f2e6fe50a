/*
 * Turns a compiler's function signature into a short member name and checks the position taken
 * from std::source_location. The first test feeds literal signatures in the styles of more than
 * one compiler; the second uses the signatures of the compiler that builds it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "kivo/core/logging/CallerLocation.h"

namespace {

using Kivo::Core::Logging::CallerLocation;

TEST(CallerLocationTest, MemberNameOfCompilerSignatures) {
    struct Case {
        std::string_view signature;
        std::optional<std::string_view> member;
    };
    // Return types, arguments, qualifiers and template notes are dropped. A lambda is named after
    // the function around it, however deep it is nested, a constructor becomes ".ctor", and an
    // empty signature has no name.
    const Case cases[] = {
        {"void Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize()", "Initialize"},
        {"static void Kivo::Core::Tools::EngineUpdateHandler::Initialize()", "Initialize"},
        {"void Free()", "Free"},
        {"int main()", "main"},
        {"void A::B::Tpl<T>::M(T) const [with T = int]", "M"},
        {"static U A::B::Tpl<T>::G(U) [with U = long int; T = int]", "G"},
        {"std::vector<std::pair<int, int> > A::Make(const std::map<int, int>&)", "Make"},
        {"A::B::C::S()::<lambda(int)>", "S"},
        {"A::B::C::S()::<lambda(int)>::<lambda()>", "S"},
        {"void A::B::C::Calls() const::<lambda()>", "Calls"},
        {"A::B::C::C()", ".ctor"},
        {"A::B::Tpl<T>::Tpl() [with T = int]", ".ctor"},
        {"A::B::C::C(int)::<lambda()>", ".ctor"},
        // clang's forms of the same
        {"auto A::B::C::S()::(anonymous class)::operator()(int) const", "S"},
        {"auto A::B::C::S()::(anonymous class)::operator()(int) const::(anonymous class)::operator()() const", "S"},
        {"A::B::C::C(int)::(anonymous class)::operator()() const", ".ctor"},
        {"void (anonymous namespace)::Free(int)", "Free"},
        {"A::B::C::~C()", "~C"},
        {"void A::B::C::operator()(int)", "operator()"},
        {"bool A::B::C::operator==(const A::B::C&) const", "operator=="},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CallerLocation::MemberNameOf(c.signature), c.member) << c.signature;
}

// Supplies real signatures for two cases a test body can't give itself: a constructor and a lambda
// inside a member function.
struct Owner {
    CallerLocation made;
    // current() is written out here because, as a default argument, it would describe the place of
    // the call.
    Owner() : made(CallerLocation::From(std::source_location::current())) {}
    CallerLocation FromLambda() {
        // The lambda runs at once, so the location is taken inside it, yet the reported name has
        // to be FromLambda.
        return [] { return CallerLocation::From(std::source_location::current()); }();
    }
};

TEST(CallerLocationTest, FromSourceLocation) {
    // The call has to stay on the line directly below this one, or the expected number no longer
    // fits.
    const int line = __LINE__ + 1;
    CallerLocation here = CallerLocation::From(std::source_location::current());
    // googletest turns the body of a TEST into a member function called TestBody.
    EXPECT_EQ(here.memberName, "TestBody");
    EXPECT_TRUE(here.path->ends_with("CallerLocationTest.cpp"));
    EXPECT_EQ(here.lineNumber, line);

    Owner owner;
    EXPECT_EQ(owner.made.memberName, ".ctor");
    EXPECT_EQ(owner.FromLambda().memberName, "FromLambda");
}

}  // namespace
