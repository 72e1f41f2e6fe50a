// The admin registries: what injection registers while admin mode is on, the late registration,
// reading, converting and writing values, calling methods, and entries of destroyed contexts.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/admin/AdminMethodRegistry.h"
#include "framework/core/admin/AdminValueRegistry.h"
#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/admin/TamberAdminLateRegistry.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/admin/SuperUser.h"

namespace FrameworkTests::AdminRegistry {

// The values are separate bits, so names can be combined: "Slow, Fast" gives 1 | 2 = 3, which has
// no name of its own and reads back as "3", while "4" reads back as "Turbo".
enum class Speed { Slow = 1, Fast = 2, Turbo = 4 };

}  // namespace FrameworkTests::AdminRegistry

// The specialisation has to stand in a namespace enclosing the primary template and before
// Tuning::Descriptor uses it, which is why the test namespace closes above and opens again below.
template <>
struct Velmo::Tamber::Admin::AdminEnumMembers<FrameworkTests::AdminRegistry::Speed> {
    static std::vector<std::pair<std::string, FrameworkTests::AdminRegistry::Speed>> Members() {
        using FrameworkTests::AdminRegistry::Speed;
        return {{"Slow", Speed::Slow}, {"Fast", Speed::Fast}, {"Turbo", Speed::Turbo}};
    }
};

namespace FrameworkTests::AdminRegistry {

using Velmo::Tamber::Admin::AdminMethodRegistry;
using Velmo::Tamber::Admin::AdminValueInfo;
using Velmo::Tamber::Admin::AdminValueRegistry;
using Velmo::Tamber::Admin::AdminPinPosition;
using Velmo::Tamber::Admin::PinnedAdminValues;
using Velmo::Tamber::Admin::TamberAdminLateRegistry;
using Velmo::Tamber::ServiceLocator::TypeDescriptor;
using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;

// A plain service and not a component, so a rescan of a context's components does not find it. It
// covers one value of each kind the conversions treat differently.
class Tuning {
public:
    // The order of these calls is the order the registry lists, and the tests count on eight
    // values and two methods. Ratio carries a list of choices; Name carries the number 7, an
    // annotation that yields no choices. Grant's trailing values are its default arguments, with
    // the text given as std::string because it is read back with that exact type.
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Tuning>("Tests.Framework")
            .AdminValue(&Tuning::count, "Tuning/Count")
            .AdminValue(&Tuning::ratio, "Tuning/Ratio", std::vector<float>{0.5f, 1.5f})
            .AdminValue(&Tuning::big, "Tuning/Big")
            .AdminValue(&Tuning::small, "Tuning/Small")
            .AdminValue(&Tuning::on, "Tuning/On")
            .AdminValue(&Tuning::speed, "Tuning/Speed")
            .AdminValue(&Tuning::name, "Tuning/Name", 7)
            .AdminValue("Tuning/Level", &Tuning::Level, &Tuning::SetLevel)
            .AdminMethod(&Tuning::Grant, "Tuning/Grant", {"points", "reason"}, 100, std::string("bonus"))
            .AdminMethod(&Tuning::Reset, "Tuning/Reset");
    }
    int Level() const { return level; }
    // Multiplying by ten shows that a write went through the setter: the text "7" reads back as
    // 70, where a direct write to the field would give 7.
    void SetLevel(int value) { level = value * 10; }
    // Returns the running total, so the result shows which object was called: a first call with
    // the default 100 gives 100, a second one on the same object would give 200.
    int Grant(int points, std::string reason) {
        granted += points;
        lastReason = std::move(reason);
        return granted;
    }
    void Reset() { ++resets; }

    int count = 0;
    float ratio = 1;
    double big = 0;
    // One unsigned byte, so "255" is the largest text that fits and "256" overflows.
    std::uint8_t small = 0;
    bool on = false;
    Speed speed = Speed::Slow;
    std::string name;
    int level = 0;
    int granted = 0;
    std::string lastReason;
    int resets = 0;
};

// A component with an admin method declared on its base class.
class TunedBase : public Platform::Component {
public:
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<TunedBase>("Tests.Framework").AdminMethod(&TunedBase::Poke, "Tuned/Poke");
    }
    void Poke() { ++pokes; }
    int pokes = 0;
};
class Tuned : public TunedBase {
public:
    // Base links the descriptor to TunedBase's, through which Tuned/Poke is registered for a Tuned
    // object although only Tuned/Gain is declared here.
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Tuned>("Tests.Framework").Base<TunedBase>().AdminValue(&Tuned::gain, "Tuned/Gain");
    }
    float gain = 2;
};

// Tests share the static registries, so each starts from the reset in the base fixture and
// registers its descriptors again.
class AdminRegistryTest : public FrameworkTest {
protected:
    void SetUp() override {
        // Comes first, since it clears the descriptors and modules; types registered before it
        // would be lost.
        FrameworkTest::SetUp();
        AddBridge();
        TypeInfoExtensions::RegisterType(Tuning::Descriptor());
        TypeInfoExtensions::RegisterType(TunedBase::Descriptor());
        TypeInfoExtensions::RegisterType(Tuned::Descriptor());
    }
    // Admin mode through the SDK: the editor counts as admin mode.
    static void SetAdminMode(bool on) { Platform::Application::SetIsEditor(on); }
    // Calls the SDK's listeners directly, so that a test can switch admin mode on first and raise
    // the activation as a separate step.
    static void RaiseAdminActivated() {
        for (const Platform::Action& listener : *Velmo::Ostrel::Admin::SuperUser::AdminActivatedListeners().Invocation())
            listener();
    }
    // Searches the listed entries itself instead of calling GetMemberByPath, so the tests can
    // check that lookup against it. Gives null when no entry has the path.
    static const AdminValueInfo* Member(const char* path) {
        for (const auto& [member, data] : AdminValueRegistry::MemberData())
            if (data.Path() == path) return member;
        return nullptr;
    }
    // A context with the tuning registered in it while admin mode is on.
    Context& Registered(Tuning& tuning, const std::string& name = "Context") {
        // Must come before FulfillDependencies, which stores no admin entries while the mode is
        // off. The mode stays on afterwards, so later contexts in the same test register theirs
        // too.
        SetAdminMode(true);
        Context& context = StartedContext(name);
        // The context gets a pointer to the caller's object, so the tuning has to live as long as
        // the registry may reach it.
        context.FulfillDependencies(&tuning);
        return context;
    }
};

TEST_F(AdminRegistryTest, ValuesAndMethodsAreListedInDeclarationOrderWithTheirChoices) {
    Tuning tuning;
    Registered(tuning);
    std::vector<std::string> paths;
    for (const auto& entry : AdminValueRegistry::MemberData()) paths.push_back(entry.second.Path());
    EXPECT_EQ(paths, (std::vector<std::string>{"Tuning/Count", "Tuning/Ratio", "Tuning/Big", "Tuning/Small", "Tuning/On",
                                               "Tuning/Speed", "Tuning/Name", "Tuning/Level"}));
    ASSERT_EQ(AdminMethodRegistry::MethodData().size(), 2u);
    EXPECT_EQ(AdminMethodRegistry::MethodData()[0].first, "Tuning/Grant");

    auto choices = AdminValueRegistry::GetChoices(Member("Tuning/Ratio"));
    ASSERT_TRUE(choices.has_value());
    ASSERT_EQ(choices->size(), 2u);
    // any_cast needs the exact type, so this also checks that the choices are still floats and
    // have not become doubles or text.
    EXPECT_EQ(std::any_cast<float>((*choices)[1]), 1.5f);
    EXPECT_FALSE(AdminValueRegistry::GetChoices(Member("Tuning/Name")).has_value()) << "a number is no list of choices";
    EXPECT_FALSE(AdminValueRegistry::GetChoices(Member("Tuning/Count")).has_value());
    EXPECT_EQ(console.WithFirstLine("choices: 0.5, 1.5").size(), 1u);
    EXPECT_EQ(console.Matching("choices: ").size(), 8u) << "every reading of a value's annotation writes its line";

    EXPECT_EQ(AdminValueRegistry::GetMemberByPath("Tuning/Speed"), Member("Tuning/Speed"));
    EXPECT_EQ(AdminValueRegistry::GetMemberByPath("Tuning/Nothing"), nullptr);
    EXPECT_EQ(AdminValueRegistry::GetMemberByPath("tuning/speed"), nullptr) << "paths compare exactly";
}

// Each case writes text and reads it back through the registry. Spaces around a number are
// ignored, a comma groups thousands ("1,500.25" is 1500.25), and the case of "true" and "false"
// does not matter.
TEST_F(AdminRegistryTest, TrySetValueConvertsInvariantTextToTheMembersType) {
    Tuning tuning;
    Registered(tuning);
    const struct {
        const char* path;
        const char* text;
        const char* expected;
    } cases[] = {
        {"Tuning/Count", " -42 ", "-42"},        {"Tuning/Ratio", "1.5", "1.5"},
        {"Tuning/Big", "1,500.25", "1500.25"},   {"Tuning/Small", "255", "255"},
        {"Tuning/On", "tRuE", "True"},           {"Tuning/On", "FALSE", "False"},
        {"Tuning/Speed", "Fast", "Fast"},        {"Tuning/Speed", "4", "Turbo"},
        {"Tuning/Speed", "Slow, Fast", "3"},     {"Tuning/Name", "any text", "any text"},
        {"Tuning/Level", "7", "70"},
    };
    for (const auto& c : cases) {
        const AdminValueInfo* member = Member(c.path);
        ASSERT_TRUE(AdminValueRegistry::TrySetValue(member, std::string(c.text))) << c.path;
        EXPECT_EQ(member->type->ToText(AdminValueRegistry::GetInstance(member)), c.expected) << c.path << " " << c.text;
    }
    // A value of the member's own type passes as it is; a basic value of another type goes by its text.
    EXPECT_TRUE(AdminValueRegistry::TrySetValue(Member("Tuning/On"), true));
    // The last text written to this member was "FALSE", so true here can only come from the call
    // above.
    EXPECT_TRUE(tuning.on);
    EXPECT_TRUE(AdminValueRegistry::TrySetValue(Member("Tuning/Ratio"), 0.5f));
    EXPECT_EQ(tuning.ratio, 0.5f);
    EXPECT_TRUE(AdminValueRegistry::TrySetValue(Member("Tuning/Name"), 12));
    EXPECT_EQ(tuning.name, "12");
}

TEST_F(AdminRegistryTest, TextThatDoesNotConvertThrowsAndWritesNothing) {
    Tuning tuning;
    Registered(tuning);
    // Values other than zero, so that a failed conversion that still wrote a default would show in
    // the checks at the end.
    tuning.count = 5;
    tuning.small = 9;
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/Count"), std::string("abc")), Platform::FormatException);
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/Count"), std::string("1.5")), Platform::FormatException);
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/Ratio"), std::string("1,5x")), Platform::FormatException);
    // The text is a proper number but exceeds the byte's 255, so the error is an overflow and not
    // a format error.
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/Small"), std::string("256")), Platform::OverflowException);
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/On"), std::string("yes")), Platform::FormatException);
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/Speed"), std::string("Medium")), Platform::ArgumentException);
    EXPECT_THROW(AdminValueRegistry::TrySetValue(Member("Tuning/Count"), std::vector<int>{}), Platform::InvalidCastException);
    EXPECT_EQ(tuning.count, 5);
    EXPECT_EQ(tuning.small, 9);
    // A null member is answered with false, unlike unsuitable text, which throws.
    EXPECT_FALSE(AdminValueRegistry::TrySetValue(nullptr, std::string("1")));
}

TEST_F(AdminRegistryTest, MethodsAreCalledWithTheirArgumentsAndTheLaterRegistrationWins) {
    Tuning first, second;
    Context& context = Registered(first);
    // The same paths are registered a second time in the same context, now with the second object
    // as owner; calls and writes go to that one from here on.
    context.FulfillDependencies(&second);
    // No arguments are passed, so the defaults apply: second.granted goes from 0 to 100, and that
    // total is the result.
    EXPECT_EQ(std::any_cast<int>(AdminMethodRegistry::CallMethod("Tuning/Grant")), 100);
    EXPECT_EQ(first.granted, 0);
    EXPECT_EQ(second.lastReason, "bonus");
    EXPECT_FALSE(AdminMethodRegistry::CallMethod("Tuning/Reset").has_value()) << "a method without result gives none";
    EXPECT_EQ(second.resets, 1);
    EXPECT_FALSE(AdminMethodRegistry::CallMethod("Tuning/None").has_value());
    ASSERT_EQ(AdminValueRegistry::MemberData().size(), 8u) << "one member, two owners: one entry";
    AdminValueRegistry::TrySetValue(Member("Tuning/Count"), std::string("3"));
    EXPECT_EQ(second.count, 3);
    EXPECT_EQ(first.count, 0);

    auto arguments = AdminMethodRegistry::GetCurrentArguments("Tuning/Grant");
    ASSERT_TRUE(arguments.has_value());
    // Each parameter name is paired with its default, in the order of the declaration.
    ASSERT_EQ(arguments->size(), 2u);
    EXPECT_EQ((*arguments)[0].first, "points");
    EXPECT_EQ(std::any_cast<std::string>((*arguments)[1].second), "bonus");
    EXPECT_FALSE(AdminMethodRegistry::GetCurrentArguments("Tuning/None").has_value());
}

TEST_F(AdminRegistryTest, ArgumentsThatDoNotMatchTheParametersReachTheCaller) {
    // Take needs two ints: M/Few supplies one default, M/Wrong a double for the second. Both
    // declarations are accepted, and the mismatch surfaces only when the method is called.
    class Mismatched {
    public:
        static TypeDescriptor Descriptor() {
            return TypeDescriptor::For<Mismatched>("Tests.Framework")
                .AdminMethod(&Mismatched::Take, "M/Few", {"a", "b"}, 1)
                .AdminMethod(&Mismatched::Take, "M/Wrong", {"a", "b"}, 1, 2.0);
        }
        void Take(int, int) {}
    };
    TypeInfoExtensions::RegisterType(Mismatched::Descriptor());
    SetAdminMode(true);
    Mismatched mismatched;
    StartedContext().FulfillDependencies(&mismatched);
    EXPECT_THROW(AdminMethodRegistry::CallMethod("M/Few"), Platform::ArgumentException);
    EXPECT_THROW(AdminMethodRegistry::CallMethod("M/Wrong"), Platform::ArgumentException);
    // Reading the arguments pairs names with values, so the second name "b" has no value to go
    // with; hence a range error here where the call gives an argument error.
    EXPECT_THROW(AdminMethodRegistry::GetCurrentArguments("M/Few"), Platform::ArgumentOutOfRangeException);
}

// Two objects are injected with the mode off, which stores nothing but arms one listener for the
// activation. Raising it registers the components found on the contexts.
TEST_F(AdminRegistryTest, WithAdminModeOffNothingIsStoredAndActivationRescansTheComponents) {
    Context& context = StartedContext();
    int changes = 0;
    // Added after the context has started, so only the two injections below count. The lambda
    // refers to a local variable; TearDown clears the event before the engine destroys the
    // contexts, so it is not called once that variable is gone.
    Context::OnContextChange.Add([&changes](Context*) { ++changes; });
    auto* tuned = context.GetGameObject()->AddComponent<Tuned>();
    Tuning plain;
    context.FulfillDependencies(&plain);
    context.FulfillDependencies(tuned);
    EXPECT_TRUE(AdminValueRegistry::MemberData().empty());
    EXPECT_TRUE(AdminMethodRegistry::MethodData().empty());
    EXPECT_TRUE(TamberAdminLateRegistry::IsAdminListenerAdded());
    EXPECT_EQ(Velmo::Ostrel::Admin::SuperUser::AdminActivatedListeners().Count(), 1u) << "armed once";
    EXPECT_EQ(changes, 2) << "the context still says its contents changed";

    SetAdminMode(true);
    // The mode is already on at this point, as the rescan registers through the same check that
    // refused the entries above.
    RaiseAdminActivated();
    ASSERT_NE(AdminValueRegistry::GetMemberByPath("Tuned/Gain"), nullptr);
    EXPECT_EQ(std::any_cast<float>(AdminValueRegistry::GetInstance(AdminValueRegistry::GetMemberByPath("Tuned/Gain"))), 2.0f);
    AdminMethodRegistry::CallMethod("Tuned/Poke");
    EXPECT_EQ(tuned->pokes, 1) << "a base class's method is called on the base part of the object";
    EXPECT_EQ(AdminValueRegistry::GetMemberByPath("Tuning/Count"), nullptr) << "plain services are not scanned again";
}

TEST_F(AdminRegistryTest, RemoveByContextUnpinsAndRemovesOnlyThatContextsEntries) {
    // The strip's component is in the scene before any button is pinned.
    Platform::GameObject::CreateUI("Strip")->AddComponent<PinnedAdminValues>();
    Tuning kept, dropped;
    Context& keep = Registered(kept, "Keep");
    // Registered has already switched admin mode on, so the Tuned component injected into this
    // context is stored at once.
    Context& drop = StartedContext("Drop");
    auto* tuned = drop.GetGameObject()->AddComponent<Tuned>();
    drop.FulfillDependencies(tuned);
    ASSERT_TRUE(PinnedAdminValues::AddPinnedButton("Tuned/Poke", AdminPinPosition::None));
    ASSERT_TRUE(PinnedAdminValues::AddPinnedButton("Tuning/Reset", AdminPinPosition::None));

    // Destroys the object within the call, so the checks below see the entries already removed.
    Platform::DestroyImmediate(drop.GetGameObject());
    // The freed first place stays blank and Tuning/Reset keeps the second; removing a pin does not
    // move the others up.
    EXPECT_EQ(PinnedAdminValues::PinnedPaths(), (std::vector<std::string>{"", "Tuning/Reset", ""}));
    EXPECT_EQ(AdminMethodRegistry::TryGetMethod("Tuned/Poke"), nullptr);
    EXPECT_EQ(AdminValueRegistry::GetMemberByPath("Tuned/Gain"), nullptr);
    // Only the kept context's eight Tuning values remain; with Tuned/Gain there would be nine.
    EXPECT_EQ(AdminValueRegistry::MemberData().size(), 8u);
    EXPECT_NE(AdminMethodRegistry::TryGetMethod("Tuning/Reset"), nullptr);
    (void)keep;
}

TEST_F(AdminRegistryTest, EntriesKeptAfterAdminModeWentOffReadAsNoneOnceTheirContextIsGone) {
    // Held by pointer so that the owner can be destroyed in the middle of the test, while the
    // registry still lists its members.
    auto tuning = std::make_unique<Tuning>();
    Context& context = Registered(*tuning);
    // Taken while the context is alive, because the lookup by path finds nothing afterwards, and
    // the checks below need the member itself.
    const AdminValueInfo* count = Member("Tuning/Count");
    // Has to come before the destruction: with the mode still on, the context's end would remove
    // the entries and leave nothing stale to test.
    SetAdminMode(false);
    Platform::DestroyImmediate(context.GetGameObject());
    // From here the stored owner points to freed memory, so the registry must tell from the
    // context that the entry is dead, without touching the object.
    tuning.reset();
    ASSERT_EQ(AdminValueRegistry::MemberData().size(), 8u) << "with admin mode off the entries stay";
    EXPECT_FALSE(AdminValueRegistry::GetInstance(count).has_value());
    EXPECT_FALSE(AdminValueRegistry::TrySetValue(count, std::string("1")));
    EXPECT_FALSE(AdminMethodRegistry::CallMethod("Tuning/Grant").has_value());
    EXPECT_EQ(AdminMethodRegistry::TryGetMethod("Tuning/Grant"), nullptr);
    // The list still holds the entry, yet lookups pass over it because its context is gone.
    EXPECT_EQ(AdminValueRegistry::GetMemberByPath("Tuning/Count"), nullptr);
}

}  // namespace FrameworkTests::AdminRegistry
