/*
 * Holds the exceptions of the service locator to their exact type, message text and attached data.
 * The expectations are rows of a table returned by Cases; a parameterised test takes a row's
 * index, runs its raise function and catches the result as the common base TamberException. Data
 * values are kept in std::any, so comparing them goes through SameValue, which has to try the
 * possible types. A separate test covers reading data under a missing key or as the wrong type.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/servicelocator/Exceptions.h"
#include "platform/object/Exceptions.h"

namespace FrameworkTests::Messages {
// Like Reader, an empty type that exists for its name: the messages quote it in full, namespace
// included, so renaming it means changing the expected texts.
struct Printer {};
struct Reader {};
}  // namespace FrameworkTests::Messages

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using Data = std::vector<std::pair<std::string, std::any>>;

// Two kinds of key are needed. A TypeId stands for a bare type, while a ServiceType may also carry
// a name, which the messages show in brackets as in Printer (main). The table expects back the
// kind the exception was created with, and the two kinds never count as the same value.
const TypeId printer = TypeId::Of<Messages::Printer>();
const TypeId reader = TypeId::Of<Messages::Reader>();
const ServiceType printerKey = ServiceType::Of<Messages::Printer>();
const ServiceType mainPrinterKey = ServiceType::Of<Messages::Printer>("main");
const ServiceType readerKey = ServiceType::Of<Messages::Reader>();
// Passed in as argument types and expected back twice: as a list under ArgumentTypes, and joined
// with a comma and a space at the end of the message.
const std::vector<std::string> textAndNull{"std.basic_string<char>", "null"};
// A single shared exception_ptr, so comparing pointers is enough to tell that the inner exception
// is the very one passed in.
const std::exception_ptr cause = std::make_exception_ptr(std::runtime_error("the cause"));

// One row: how to raise an exception and what it must then look like. The order of data matters,
// because its keys are compared as a sequence.
struct Case {
    const char* name;
    std::function<void()> raise;
    // A reference, since a type_info cannot be copied; the objects that typeid refers to last
    // until the program ends.
    const std::type_info& type;
    std::string message;
    Data data;
    // False by default, so a row states it only when its exception is created with cause.
    bool hasCause = false;
};

const std::vector<Case>& Cases() {
    // Built on the first call and kept, so a reference to a row stays valid and an index means the
    // same row for the test and for its name. ServiceCreationFailureException has four rows
    // because the arguments of Create choose the text: an empty list gives the component message
    // ending in (none), a list with a cause the constructor message, the key alone the null getter
    // message, and a function name with a cause the getter message.
    static const std::vector<Case> cases = {
        {"BusAlreadyRegistered", [] { throw BusAlreadyRegisteredException::Create(printer); },
         typeid(BusAlreadyRegisteredException), "Bus 'FrameworkTests.Messages.Printer' is already registered.",
         {{"Type", printer}}},
        {"ContextAlreadyInitialized", [] { throw ContextAlreadyInitializedException::Create(mainPrinterKey); },
         typeid(ContextAlreadyInitializedException),
         "Cannot register service 'FrameworkTests.Messages.Printer (main)' after context initialization.",
         {{"Type", mainPrinterKey}}},
        {"EventResolution", [] { throw EventResolutionException::Create(printer, reader, "Root"); },
         typeid(EventResolutionException),
         "Event 'FrameworkTests.Messages.Printer' can not be resolved by service 'FrameworkTests.Messages.Reader' "
         "located in context 'Root'.",
         {{"EventType", printer}, {"ResolverType", reader}, {"ContextName", std::string("Root")}}},
        {"IncompleteContextDefinition", [] { throw IncompleteContextDefinitionException::Create(); },
         typeid(IncompleteContextDefinitionException), "Initialization method of the context is not defined.", {}},
        {"IncompleteServiceDefinition", [] { throw IncompleteServiceDefinitionException::Create(printerKey); },
         typeid(IncompleteServiceDefinitionException),
         "Initialization method of the service 'FrameworkTests.Messages.Printer' is not defined.",
         {{"Type", printerKey}}},
        {"SceneContextCreation", [] { throw SceneContextCreationException::Create(); },
         typeid(SceneContextCreationException), "SceneContextCreator can only be used with templates", {}},
        {"ServiceAlreadyAdopted", [] { throw ServiceAlreadyAdoptedException::Create(printerKey); },
         typeid(ServiceAlreadyAdoptedException), "Service 'FrameworkTests.Messages.Printer' is already adopted.",
         {{"Type", printerKey}}},
        {"ServiceAlreadyRegistered", [] { throw ServiceAlreadyRegisteredException::Create(mainPrinterKey); },
         typeid(ServiceAlreadyRegisteredException),
         "Service 'FrameworkTests.Messages.Printer (main)' is already registered.", {{"Type", mainPrinterKey}}},
        {"ServiceCreationFailureOfAComponent", [] { throw ServiceCreationFailureException::Create(printerKey, {}); },
         typeid(ServiceCreationFailureException),
         "Service 'FrameworkTests.Messages.Printer' (Component) requires a single SceneObject argument. Use "
         "FromNew().WithArguments(sceneObject). Given arguments: (none)",
         {{"Type", printerKey}}},
        {"ServiceCreationFailureOfAConstructor",
         [] { throw ServiceCreationFailureException::Create(printerKey, textAndNull, cause); },
         typeid(ServiceCreationFailureException),
         "Service 'FrameworkTests.Messages.Printer' can't be created with the given ctor arguments: "
         "std.basic_string<char>, null",
         {{"Type", printerKey}, {"ArgumentTypes", textAndNull}}, true},
        {"ServiceCreationFailureOfANullGetter", [] { throw ServiceCreationFailureException::Create(printerKey); },
         typeid(ServiceCreationFailureException),
         "Service 'FrameworkTests.Messages.Printer' can't be created with null getter.", {{"Type", printerKey}}},
        {"ServiceCreationFailureOfAGetter",
         [] { throw ServiceCreationFailureException::Create(printerKey, std::string("LoadPrinter"), cause); },
         typeid(ServiceCreationFailureException),
         "Service 'FrameworkTests.Messages.Printer' can't be created with the given getter: LoadPrinter",
         {{"Type", printerKey}, {"FunctionName", std::string("LoadPrinter")}}, true},
        {"ServiceNotAssignable", [] { throw ServiceNotAssignableException::Create(readerKey, printerKey); },
         typeid(ServiceNotAssignableException),
         "Register type 'FrameworkTests.Messages.Reader' must be assignable from service type "
         "'FrameworkTests.Messages.Printer'.",
         {{"RegisterType", readerKey}, {"ServiceType", printerKey}}},
        {"ServiceNotExposed", [] { throw ServiceNotExposedException::Create(mainPrinterKey, "Spawned"); },
         typeid(ServiceNotExposedException),
         "Service 'FrameworkTests.Messages.Printer (main)' can not be found in any of the exposed types in context "
         "'Spawned'.",
         {{"Type", mainPrinterKey}, {"ContextName", std::string("Spawned")}}},
        {"ServiceNotFound", [] { throw ServiceNotFoundException::Create(printer); }, typeid(ServiceNotFoundException),
         "Service 'FrameworkTests.Messages.Printer' can not be found in any of the active contexts.",
         {{"Type", printer}}},
        {"ServiceNotFoundInTemplate", [] { throw ServiceNotFoundInTemplateException::Create("Board", printer); },
         typeid(ServiceNotFoundInTemplateException),
         "Template 'Board' does not contain component 'FrameworkTests.Messages.Printer'.",
         {{"TemplateName", std::string("Board")}, {"Type", printer}}},
        {"ServiceResolution", [] { throw ServiceResolutionException::Create(mainPrinterKey, reader, "Root"); },
         typeid(ServiceResolutionException),
         "Service 'FrameworkTests.Messages.Printer (main)' can not be resolved by service "
         "'FrameworkTests.Messages.Reader' located in context 'Root'.",
         {{"ServiceType", mainPrinterKey}, {"ResolverType", reader}, {"ContextName", std::string("Root")}}},
        {"ServiceType", [] { throw ServiceTypeException::Create(printerKey); }, typeid(ServiceTypeException),
         "Service type 'FrameworkTests.Messages.Printer' cannot be registered with Register method, use other "
         "suitable methods.",
         {{"Type", printerKey}}},
        {"StreamResolution", [] { throw StreamResolutionException::Create(printer, reader, "Root"); },
         typeid(StreamResolutionException),
         "Stream 'FrameworkTests.Messages.Printer' can not be resolved by service 'FrameworkTests.Messages.Reader' "
         "located in context 'Root'.",
         {{"StreamType", printer}, {"ResolverType", reader}, {"ContextName", std::string("Root")}}},
        {"StreamState", [] { throw StreamStateException::Create(printer, StreamState::Finished); },
         typeid(StreamStateException), "Stream 'FrameworkTests.Messages.Printer' is in an invalid state 'Finished'.",
         {{"Type", printer}, {"State", StreamState::Finished}}},
        {"SubcontextImpersistence", [] { throw SubcontextImpersistenceException::Create("Child"); },
         typeid(SubcontextImpersistenceException),
         "Subcontext 'Child' of the project context must be placed at root or as a child of project context.",
         {{"SubcontextName", std::string("Child")}}},
        {"TimerAlreadyStarted", [] { throw TimerAlreadyStartedException::Create(printer); },
         typeid(TimerAlreadyStartedException), "Timer 'FrameworkTests.Messages.Printer' is already started.",
         {{"Type", printer}}},
        {"TimerResolution", [] { throw TimerResolutionException::Create(printer, reader, "Root"); },
         typeid(TimerResolutionException),
         "Timer 'FrameworkTests.Messages.Printer' can not be resolved by service 'FrameworkTests.Messages.Reader' "
         "located in context 'Root'.",
         {{"TimerType", printer}, {"ResolverType", reader}, {"ContextName", std::string("Root")}}},
    };
    return cases;
}

// The data value holds the expected value of the expected type.
template <typename T>
bool SameAs(const std::any& actual, const std::any& expected) {
    // The pointer form of any_cast gives null for another type instead of throwing, and it matches
    // exact types without conversion. A text must therefore be stored as std::string in the table;
    // a bare literal would be held as a const char pointer and never match.
    const T* want = std::any_cast<T>(&expected);
    const T* got = std::any_cast<T>(&actual);
    // Both pointers are tested before they are read, so a difference in type counts as unequal.
    return want && got && *want == *got;
}
bool SameValue(const std::any& actual, const std::any& expected) {
    // A std::any holds one type at a time, so at most one of these can succeed. A value of a type
    // not tried here compares as unequal even to itself, so an exception with a new kind of data
    // needs its type added.
    return SameAs<ServiceType>(actual, expected) || SameAs<TypeId>(actual, expected) ||
           SameAs<std::string>(actual, expected) || SameAs<std::vector<std::string>>(actual, expected) ||
           SameAs<StreamState>(actual, expected);
}

// The parameter is an index into Cases and not the row itself, so GoogleTest can print it plainly
// in its reports.
class ExceptionsTest : public ::testing::TestWithParam<int> {};

TEST_P(ExceptionsTest, EachIsItsOwnTypeWithItsMessageAndItsArgumentsAsData) {
    const Case& c = Cases()[static_cast<std::size_t>(GetParam())];
    try {
        c.raise();
        // Reached when raise returns normally. An exception outside the TamberException family
        // passes the handler below and is reported by GoogleTest as a failure.
        FAIL() << "nothing thrown";
    } catch (const TamberException& exception) {
        // On a reference to a polymorphic object typeid gives the dynamic type, so catching by the
        // base loses nothing, and a class derived from the expected one would not pass.
        EXPECT_EQ(typeid(exception), c.type);
        EXPECT_EQ(exception.Message(), c.message);
        std::vector<std::string> keys;
        // Gathered in table order and compared as a list. For the StreamState row that means Type,
        // then State; an extra, missing or swapped entry fails.
        for (const auto& entry : c.data) keys.push_back(entry.first);
        EXPECT_EQ(exception.Data().Keys(), keys);
        // Streams the key, as a failed EXPECT_TRUE alone would not say which entry differs.
        for (const auto& [key, value] : c.data) EXPECT_TRUE(SameValue(exception.Data().Get(key), value)) << key;
        // Compares two truths: whether the inner exception is cause, and whether the row expects
        // it to be. A row without a cause thus fails if cause turns up anyway.
        EXPECT_EQ(exception.InnerException() == cause, c.hasCause);
    }
}

// The upper bound of Range is exclusive and comes from the table, so a new row becomes a new test
// with no change here.
INSTANTIATE_TEST_SUITE_P(EveryClass, ExceptionsTest, ::testing::Range(0, static_cast<int>(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // suffixes and needs them to be unique, so the name of a row has to
                             // keep to that.
                             return std::string(Cases()[static_cast<std::size_t>(info.param)].name);
                         });

// The entry Type holds a TypeId in this exception. Asking for it as std::string is refused as a
// bad cast and not converted, an unknown key is refused as not found, and the right type returns
// the value. The throw is unconditional, so no FAIL is needed after it.
TEST(ExceptionDataTest, AMissingEntryOrAnotherTypeIsRefused) {
    try {
        throw ServiceNotFoundException::Create(printer);
    } catch (const TamberException& exception) {
        EXPECT_THROW(exception.Data().Get("Nothing"), Platform::KeyNotFoundException);
        EXPECT_THROW(exception.Data().Get<std::string>("Type"), Platform::InvalidCastException);
        EXPECT_EQ(exception.Data().Get<TypeId>("Type"), printer);
    }
}

}  // namespace
}  // namespace FrameworkTests
