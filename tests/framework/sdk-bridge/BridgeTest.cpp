/*
 * Exercises the static facades that stand in front of the SDK: with no bridge, with a bridge, and
 * during a start-up in which the project context waits for the loader hold. A facade settles on
 * its placeholder or its bridge wrapper at its first use, so the moment a test calls AddBridge()
 * decides what it sees. FacadesTest fixes the log level, BridgedFacadesTest adds the bridge on top
 * of that, and LoaderHoldTest registers entry points and starts the engine itself. Log level and
 * entry points outlive a single test, so the fixtures restore or clear them in TearDown.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/Initializer.h"
#include "framework/core/TamberEntryPoints.h"
#include "framework/core/ostrel/BottomArea.h"
#include "framework/core/ostrel/Log.h"
#include "framework/core/ostrel/NativeData.h"
#include "framework/core/ostrel/SuperUser.h"
#include "framework/core/ostrel/WrapperBinding.h"
#include "framework/core/servicelocator/BoundContext.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextTemplate.h"
#include "framework/core/servicelocator/RootContextCreator.h"
#include "framework/core/servicelocator/SceneContextCreator.h"
#include "framework/core/wrappedostrel/gamedata/Analytics.h"
#include "platform/app/DeviceProfileReader.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/loop/EntryPoints.h"
#include "platform/object/Listener.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "sdk/OstrelEntryPoints.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/monetization/BottomArea.h"
#include "support/VendorCalls.h"

// A message of a type of this program's own, which the SDK's logger formats with fmt.
struct Coordinates {
    int x, y;
};
template <>
struct fmt::formatter<Coordinates> : fmt::formatter<std::string_view> {
    // parse() is inherited from the string_view formatter, while the text is written here:
    // Coordinates{3, 4} becomes "(3, 4)".
    auto format(const Coordinates& value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({0}, {1})", value.x, value.y);
    }
};

namespace FrameworkTests {
namespace {

using Platform::Action;
namespace Facades = Velmo::Tamber::Ostrel;
namespace WrappedGameData = ::Tamber::Runtime::WrappedOstrel::GameData;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::Initializer;
using namespace Velmo::Tamber::ServiceLocator;

// Which of the root contexts exist, without making one.
std::vector<std::string> ActiveNames() {
    // Names keep the order of ActiveContexts(), and the tests compare whole lists, so a changed
    // creation order fails them too.
    std::vector<std::string> names;
    for (Context* context : Context::ActiveContexts()) names.push_back(context->ObjectName());
    return names;
}

class FacadesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Read before it is changed: the level is static state of the SDK's logger and would
        // otherwise carry over into the next test.
        _level = Velmo::Ostrel::Core::Log::Level();
        // At Info, a line missing from the console means that no logger wrote it, not that the
        // level held it back.
        Velmo::Ostrel::Core::Log::SetLogRate(LogLevel::Info);
    }
    void TearDown() override {
        Velmo::Ostrel::Core::Log::SetLogRate(_level);
        FrameworkTest::TearDown();
    }

private:
    LogLevel _level = LogLevel::Suppress;
};

TEST_F(FacadesTest, WithoutTheBridgeListenersRunAtOnceAndNothingIsLogged) {
    int calls = 0;
    // With no hold to wait for, the listener runs inside the add call, so the count is 1 before
    // any frame has run.
    Velmo::Tamber::Initializer::AddLoaderHoldCompletedListener(Action("Count", [&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    // An empty action has to be accepted as well; the test would fail here if the call threw.
    Velmo::Tamber::Initializer::AddLoaderHoldCompletedListener(Action());
    Velmo::Tamber::Ostrel::Log::Error("CTX", "nobody hears this");
    EXPECT_TRUE(console.Matching("nobody hears this").empty());
}

TEST_F(FacadesTest, WithoutTheBridgeEveryFacadeAnswersWithItsPlaceholder) {
    EXPECT_EQ(Facades::NativeData::VersionCode(), "0.0.1");
    EXPECT_EQ(Facades::NativeData::StoreURL(), "");
    EXPECT_FALSE(Facades::NativeData::IsTablet());
    EXPECT_FALSE(Facades::NativeData::IsDarkModeOn());
    for (int value : {Facades::NativeData::FontSize(), Facades::NativeData::DisplaySize(),
                      Facades::NativeData::PrefsCount(), Facades::NativeData::SubstitutePrefsCount()})
        EXPECT_EQ(value, 0);
    for (float value : {Facades::NativeData::PrefsFileSize(), Facades::NativeData::AllPrefsFileSize(),
                        Facades::NativeData::AppSize(), Facades::NativeData::DataSize(),
                        Facades::NativeData::CacheSize(), Facades::NativeData::SubstitutePrefsFileSize()})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(Facades::NativeData::SafeArea(), Platform::Rect());
    EXPECT_EQ(Facades::NativeData::ScreenSize(), Platform::Vector2Int());
    EXPECT_FALSE(Facades::SuperUser::IsActive());
    int activations = 0;
    // The listener goes nowhere: the checks at the end find neither an activation nor an entry in
    // the SDK's own list.
    Facades::SuperUser::AddAdminActivatedListener(Action("Activated", [&activations] { ++activations; }));
    EXPECT_EQ(Facades::BottomArea::RelativeSafeHeight(), 0);
    // These calls return nothing to compare, so the check is that they do not throw. With the
    // bridge, adding a close-button listener does throw in this suite.
    Facades::BottomArea::AddListener(Facades::BottomArea::AreaListener("Area", [](float, float) {}));
    Facades::BottomArea::AddCloseButtonListener(Action("Close", [] {}));
    Facades::BottomArea::TriggerVisibilityChanged();
    Facades::Log::Any("CTX", "any");
    Facades::Log::CriticalError("CTX", "critical");
    Facades::Log::Exception("CTX", std::make_exception_ptr(std::runtime_error("nobody hears this either")));
    WrappedGameData::Analytics::LogException(std::make_exception_ptr(std::runtime_error("not reported")));
    // Half a second of frames gives a repeating critical error time to show up; through the bridge
    // the same span yields six lines.
    RunFrames(10, 0.05);
    EXPECT_TRUE(console.Matching("OSTREL/").empty());
    // Through the bridge the trigger logs its own name, so silence here shows that the SDK was not
    // reached.
    EXPECT_TRUE(console.Matching("TriggerVisibilityChanged").empty());
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(Velmo::Ostrel::Admin::SuperUser::AdminActivatedListeners().IsEmpty());
}

TEST_F(FacadesTest, ThroughTheBridgeTheLineIsTheSdksAndAFacadeStaysOnItsFirstBinding) {
    // This first use binds the log facade to its placeholder, and adding the bridge afterwards
    // does not change that.
    Velmo::Tamber::Ostrel::Log::Error("CTX", "before the bridge");
    AddBridge();
    Velmo::Tamber::Ostrel::Log::Error("CTX", "still the placeholder");
    EXPECT_TRUE(console.Matching("OSTREL/CTX").empty());
    // Drops the binding, so the next call binds again and now finds the bridge's wrapper.
    Velmo::Tamber::Ostrel::Log::ResetForTests();
    Velmo::Tamber::Ostrel::Log::Error("CTX", "through the bridge");
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: through the bridge").size(), 1u);
}

TEST_F(FacadesTest, TheFirstUseOfAFacadeBindsThatFacadeAlone) {
    // Binds NativeData to its placeholder while the log facade is still unbound. Each facade holds
    // a binding of its own, so the log can still pick up the bridge below.
    EXPECT_FALSE(Facades::NativeData::IsTablet());
    AddBridge();
    Facades::Log::Error("CTX", "bound now");
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: bound now").size(), 1u);
    EXPECT_EQ(Facades::NativeData::ScreenSize(), Platform::Vector2Int()) << "still the placeholder";
}

// A bridge wrapper of the test's own, counting how often it is made.
class ICounted {
public:
    virtual ~ICounted() = default;
    virtual bool IsWrapper() const = 0;
};
class CountedPlaceholder : public ICounted {
public:
    bool IsWrapper() const override { return false; }
};
// Atomic because, if the binding failed to serialise first uses, several threads would run the
// constructor at the same time.
inline std::atomic<int> wrappersMade{0};
class CountedWrapper : public Platform::ReflectedObject, public ICounted {
public:
    CountedWrapper() { ++wrappersMade; }
    bool IsWrapper() const override { return true; }
};

TEST_F(FacadesTest, TwoFirstUsesOnTwoThreadsBindOnce) {
    // Must be the name that Register<CountedWrapper>("Tests") files the type under: the binding is
    // given it for the lookup, and Unregister needs it below.
    const std::string name = Platform::TypeRegistry::QualifiedName(Platform::FullTypeName<CountedWrapper>(), "Tests");
    Platform::TypeRegistry::Register<CountedWrapper>("Tests");
    // The counter belongs to the process, so a repeated run of this test has to start from zero.
    wrappersMade = 0;
    Facades::WrapperBinding<ICounted, CountedPlaceholder> binding(name);
    // Sized up front so that each thread writes its own element without a lock; growing the vector
    // while they run would move the elements.
    std::vector<const ICounted*> seen(8);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while the threads run. The
    // references to seen and binding stay valid, since the threads are joined before either goes
    // out of scope.
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &binding.Wrapper(); });
    // Joining also makes the threads' writes to seen visible to the checks below.
    for (std::thread& thread : threads) thread.join();
    // Comes after the join, or a late thread could look for a name that is already gone. It comes
    // before the last check, which shows that the wrapper is kept and not looked up again.
    Platform::TypeRegistry::Unregister(name);
    // The count and the equal pointers work together: the pointers alone would miss a second
    // wrapper that was made and thrown away.
    EXPECT_EQ(wrappersMade.load(), 1);
    for (const ICounted* wrapper : seen) EXPECT_EQ(wrapper, seen[0]);
    EXPECT_TRUE(seen[0]->IsWrapper());
    EXPECT_TRUE(binding.Wrapper().IsWrapper()) << "no rebinding once the wrapper is gone from the registry";
}

// Through the bridge, on the tablet, with the SDK's log at Info and its analytics ready.
class BridgedFacadesTest : public FacadesTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = FacadesTest::MakeOptions();
        Platform::DeviceProfileReader::Apply(Platform::DeviceProfileReader::Tablet, options);
        // Set after the profile is applied, so the profile cannot overwrite it. It differs from
        // the full 1600 by 2560 screen, so a facade that returned the whole screen as its safe
        // area would be caught.
        options.screen.safeArea = Platform::Rect{0, 80, 1600, 2400};
        return options;
    }
    void SetUp() override {
        FacadesTest::SetUp();
        // Has to come before the first use of a facade in the test, or that facade would stay on
        // its placeholder.
        AddBridge();
        Velmo::Ostrel::GameData::Analytics::Init();
        RunFrames(1);
        // Start-up lines are dropped so that the tests count just what their own calls write.
        console.Clear();
    }
    void TearDown() override {
        // Listeners added by a test capture its local variables by reference, so SDK state that
        // could still call them is reset before the next test.
        Velmo::Ostrel::Monetization::BottomArea::ResetForTests();
        FacadesTest::TearDown();
    }
};

TEST_F(BridgedFacadesTest, LogMessagesOfAnyKindReachTheSdksLoggerAsItWritesThem) {
    // The argument's type is what a case varies, so each case wraps its own call; a shared
    // argument column would force one type on them.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string line;  // empty: nothing at Info
    };
    const std::string text = "a text";
    // The expected texts pin the conversions: true is written "True", a null pointer gives an
    // empty message, an exception gives its type name and message, and Coordinates goes through
    // the formatter above.
    const Case cases[] = {
        {"a text", [&] { Facades::Log::Info("CTX", text); }, "OSTREL/CTX: a text"},
        {"a null text", [] { Facades::Log::Info("CTX", static_cast<const char*>(nullptr)); }, "OSTREL/CTX: "},
        {"a boolean", [] { Facades::Log::Warning("CTX", true); }, "OSTREL/CTX: True"},
        {"an integer", [] { Facades::Log::Error("CTX", -42); }, "OSTREL/CTX: -42"},
        {"a float", [] { Facades::Log::AnySilent("CTX", 1.5f); }, "OSTREL/CTX: 1.5"},
        {"an exception",
         [] { Facades::Log::ErrorSilent("CTX", std::make_exception_ptr(Platform::FormatException("bad"))); },
         "OSTREL/CTX: Platform::FormatException: bad"},
        {"a value of another type", [] { Facades::Log::InfoSilent("CTX", Coordinates{3, 4}); }, "OSTREL/CTX: (3, 4)"},
        {"any, whatever the level", [] { Facades::Log::Any("CTX", "any"); }, "OSTREL/CTX: any"},
        {"warning silent", [] { Facades::Log::WarningSilent("CTX", 7u); }, "OSTREL/CTX: 7"},
    };
    for (const Case& c : cases) {
        // Cleared per case so that the count of one belongs to this call alone.
        console.Clear();
        c.call();
        EXPECT_EQ(console.WithFirstLine(c.line).size(), 1u) << c.name;
    }
    console.Clear();
    // Info and Warning now fall below the level. The raised level needs no undoing here, because
    // TearDown restores the saved one.
    Velmo::Ostrel::Core::Log::SetLogRate(LogLevel::Error);
    Facades::Log::Info("CTX", "below the level");
    Facades::Log::Warning("CTX", "below the level");
    EXPECT_TRUE(console.Messages().empty());
}

TEST_F(BridgedFacadesTest, ACriticalErrorRepeatsThroughTheSdkAndAnExceptionIsItsLine) {
    Facades::Log::CriticalError("CTX", "lost");
    RunFrames(10, 0.05);  // half a real second
    // The count depends on the frames run above: 10 frames of 0.05 s make 0.5 s, so changing their
    // number or length changes the expected six.
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: lost").size(), 6u);
    Facades::Log::Exception("CTX", std::make_exception_ptr(std::runtime_error("broken")));
    // Compares the first line alone; the exception's own text, "broken", is not checked here.
    EXPECT_EQ(console.WithFirstLine("OSTREL/CTX: Exception occurred:").size(), 1u);
}

TEST_F(BridgedFacadesTest, TheOtherFacadesForwardToTheSdk) {
    EXPECT_TRUE(Facades::NativeData::IsTablet());
    EXPECT_EQ(Facades::NativeData::ScreenSize(), (Platform::Vector2Int{1600, 2560}));
    EXPECT_EQ(Facades::NativeData::SafeArea(), Platform::Screen::SafeArea());
    // Compared with the SDK's answer, not a fixed value, so the test holds whichever state the SDK
    // is in.
    EXPECT_EQ(Facades::SuperUser::IsActive(), Velmo::Ostrel::Admin::SuperUser::IsActive());
    // Kept in a variable because adding, finding and removing must all refer to the same action.
    Action activated("Activated", [] {});
    Facades::SuperUser::AddAdminActivatedListener(activated);
    // Looking into the SDK's own list shows that the facade passes the listener on; the empty list
    // after removal shows that the removal is passed on too.
    EXPECT_TRUE(Velmo::Ostrel::Admin::SuperUser::AdminActivatedListeners().Contains(activated));
    Facades::SuperUser::RemoveAdminActivatedListener(activated);
    EXPECT_TRUE(Velmo::Ostrel::Admin::SuperUser::AdminActivatedListeners().IsEmpty());

    std::vector<std::string> heard;
    Facades::BottomArea::AddListener(Facades::BottomArea::AreaListener("Area", [&heard](float safe, float banner) {
        heard.push_back(fmt::format("area {0} {1}", safe, banner));
    }));
    Facades::BottomArea::AddPersistentListener(
        Facades::BottomArea::AreaListener("Kept", [&heard](float, float) { heard.push_back("persistent"); }));
    Facades::BottomArea::TriggerVisibilityChanged();
    // One entry proves two things: the ordinary listener was called once, with both heights 0, and
    // the persistent one was not called by this trigger.
    EXPECT_EQ(heard, (std::vector<std::string>{"area 0 0"}));
    EXPECT_EQ(console.WithFirstLine("TriggerVisibilityChanged").size(), 1u);
    EXPECT_EQ(Facades::BottomArea::RelativeSafeHeight(), 0);
    // The exception passes through the facade to the caller, where the placeholder accepted the
    // same call quietly.
    EXPECT_THROW(Facades::BottomArea::AddCloseButtonListener(Action("Close", [] {})), Platform::NullReferenceException);

    // Counted beforehand because the analytics start-up in SetUp may already have recorded calls;
    // the new one is found by the difference.
    const std::size_t recorded = Testing::VendorCalls("analytics").size();
    WrappedGameData::Analytics::LogException(std::make_exception_ptr(std::runtime_error("reported")));
    const auto calls = Testing::VendorCalls("analytics");
    // An ASSERT, not an EXPECT: back() on an empty list is undefined, and without a new entry it
    // would describe an older call.
    ASSERT_EQ(calls.size(), recorded + 1);
    EXPECT_EQ(calls.back()["call"], "exception");
    EXPECT_EQ(calls.back()["message"], "reported");
}

// The program's start-up with the SDK, the bridge and the framework, on the manual clock; the SDK's
// loader hold starts anew with each test (FrameworkStateResets.cpp).
class LoaderHoldTest : public FrameworkTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = FrameworkTest::MakeOptions();
        options.developmentBuild = true;  // the SDK writes its lines
        return options;
    }
    void SetUp() override {
        FrameworkTest::SetUp();
        // The level a development build starts the SDK's logger at, also when an earlier test of
        // this process made the logger in a release build.
        _level = Velmo::Ostrel::Core::Log::Level();
        Velmo::Ostrel::Core::Log::SetLogRate(LogLevel::Info);
        // Entry points left by an earlier test in this process must not run again in this
        // start-up.
        Platform::EntryPointRegistry::Clear();
        Velmo::Ostrel::RegisterEntryPoints();
        AddBridge();
        Velmo::Tamber::RegisterEntryPoints();
        // Starts last, once the SDK, the bridge and the framework are all in place.
        Engine().Start();
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        Platform::EntryPointRegistry::Clear();
        Velmo::Ostrel::Core::Log::SetLogRate(_level);
    }

    // Runs quarter-second frames until the hold ends; whether the project context existed in a frame
    // before that.
    bool ProjectBeforeTheHoldEnded() {
        bool early = false;
        // At most 60 frames of 0.25 s, or 15 s on the manual clock, so a hold that never ends
        // fails the check below instead of looping forever.
        for (int frame = 0; frame < 60 && Initializer::LoaderHoldRequired(); ++frame) {
            RunFrames(1, 0.25);
            // The hold is asked about again because the frame just run may have ended it, and a
            // project context made in that frame is not early. More than one name means something
            // beyond BootstrapContext, so the result tells something only when the loop starts
            // with that context alone.
            if (Initializer::LoaderHoldRequired() && ActiveNames().size() > 1) early = true;
        }
        EXPECT_FALSE(Initializer::LoaderHoldRequired()) << "the hold did not end";
        return early;
    }

    std::size_t EarlyLines() const {
        // Matches the error by its full first line, so other lines with the CTX tag are not
        // counted.
        return console.WithFirstLine("OSTREL/CTX: " +
                                     std::string(RootContextCreator::SOONER_THAN_EXPECTED)).size();
    }

private:
    LogLevel _level = LogLevel::Suppress;
};

TEST_F(LoaderHoldTest, TheProjectContextComesWhenTheHoldEnds) {
    // Starting the engine makes the bootstrap context alone; the project context is still waiting.
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext"}));
    EXPECT_FALSE(ProjectBeforeTheHoldEnded());
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext"}));
    // The indexes rely on the list compared just above: 1 is the project context and 0 the
    // bootstrap context.
    EXPECT_EQ(Context::ActiveContexts()[1]->ParentContext(), Context::ActiveContexts()[0]);
    // Rules out the early-creation error along with anything else logged under this tag.
    EXPECT_TRUE(console.Matching("OSTREL/CTX").empty());
}

TEST_F(LoaderHoldTest, ASceneContextBoundToTheProjectBeforeTheHoldEndsMakesItEarlyWithOneErrorLine) {
    auto sceneTemplate = std::make_shared<Platform::Prefab>("Scene", [](Platform::GameObject& root) {
        root.AddComponent<Context>();
    });
    Platform::GameObject* object = Platform::GameObject::Create("Creator");
    // Inactive while it is set up, so the creator does not act before it has its template and
    // bound context.
    object->SetActive(false);
    auto* creator = object->AddComponent<SceneContextCreator>();
    creator->SetContextTemplate(ContextTemplate(sceneTemplate));
    creator->SetBoundContext(BoundContext::Project);
    // Activation makes the contexts within this call: the check below runs no frame first. The
    // scene context needs the project context as its parent, which is why that one appears now,
    // ahead of the hold.
    object->SetActive(true);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext", "Scene"}));
    EXPECT_EQ(EarlyLines(), 1u);
    // Run just to bring the hold to its end. The result is ignored, since three contexts already
    // exist and would count as early.
    ProjectBeforeTheHoldEnded();
    // The end of the hold must neither make a second project context nor log the error again.
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext", "Scene"}));
    EXPECT_EQ(EarlyLines(), 1u);
}

}  // namespace
}  // namespace FrameworkTests
