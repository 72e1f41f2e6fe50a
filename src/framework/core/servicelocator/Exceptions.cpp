/*
 * Builds the service locator's exceptions, each with a readable message and, for most, named data
 * entries that a handler can read without parsing the text. A constructor forms only the message;
 * the matching Create calls it and, where there are entries, passes the result through WithData,
 * so an exception made by its constructor alone carries none of them. The entries hold their
 * values in std::any, and a handler must ask for the type that was stored. Create returns the
 * exception by value and leaves the throw to its caller.
 */
#include "framework/core/servicelocator/Exceptions.h"

#include <algorithm>

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {

std::string KeyText(const ServiceType& key) { return key.ToString(); }
const std::string& TypeText(const TypeId& type) { return type.FullName(); }

// Joins the names in the order given: int and float give "int, float". An empty list gives
// "(none)", so the message does not break off after its colon.
std::string ArgumentTypesText(const std::vector<std::string>& argumentTypes) {
    if (argumentTypes.empty()) return "(none)";
    std::string text;
    for (const std::string& name : argumentTypes) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// Shared by the event, service, stream and timer exceptions, so their wording differs only in
// kind: Event, Hit, Player and Level give "Event 'Hit' can not be resolved by service 'Player'
// located in context 'Level'."
std::string ResolutionMessage(std::string_view kind, const std::string& subject, const TypeId& resolverType,
                              const std::string& contextName) {
    return std::string(kind) + " '" + subject + "' can not be resolved by service '" + TypeText(resolverType) +
           "' located in context '" + contextName + "'.";
}

// The exception with its data entries, as every Create returns it.
template <typename E, typename... Entries>
E WithData(E exception, Entries&&... entries) {
    (exception.Data().Add(std::move(entries.first), std::move(entries.second)), ...);
    // E is the concrete type, so a thrown Create result is caught as that exception and not cut
    // down to TamberException. The comma fold adds the entries from left to right, which fixes
    // their order in Keys.
    return exception;
}

// The std::any holds exactly the type handed in: the key "Type" carries a TypeId from
// BusAlreadyRegisteredException but a ServiceType from ServiceAlreadyRegisteredException, so
// readers must know which exception they hold.
std::pair<std::string, std::any> Entry(std::string key, std::any value) { return {std::move(key), std::move(value)}; }

}  // namespace

// Does not look for an equal key: a repeated one is stored as well, and Get keeps returning the
// first.
void ExceptionData::Add(std::string key, std::any value) { _entries.emplace_back(std::move(key), std::move(value)); }

bool ExceptionData::Contains(std::string_view key) const {
    return std::any_of(_entries.begin(), _entries.end(), [key](const auto& entry) { return entry.first == key; });
}

// In the order added, with a repeated key listed each time it was added.
std::vector<std::string> ExceptionData::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

// Returns a reference into the stored entries, so it must not outlive the exception, and a later
// Add may invalidate it. Call Contains first where the entry is optional, since an absent key
// throws.
const std::any& ExceptionData::Get(std::string_view key) const {
    for (const auto& entry : _entries)
        if (entry.first == key) return entry.second;
    throw Platform::KeyNotFoundException("The exception data holds no entry '" + std::string(key) + "'.");
}

// Ends in a throw on every call; it is the failure for an entry that exists but holds another
// type, distinct from the KeyNotFoundException for an absent one.
void ExceptionData::ThrowWrongType(std::string_view key) {
    throw Platform::InvalidCastException("The exception data entry '" + std::string(key) +
                                         "' holds a value of another type.");
}

BusAlreadyRegisteredException::BusAlreadyRegisteredException(const TypeId& type)
    : TamberException("Bus '" + TypeText(type) + "' is already registered.") {}
BusAlreadyRegisteredException BusAlreadyRegisteredException::Create(const TypeId& type) {
    return WithData(BusAlreadyRegisteredException(type), Entry("Type", type));
}

ContextAlreadyInitializedException::ContextAlreadyInitializedException(const ServiceType& key)
    : TamberException("Cannot register service '" + KeyText(key) + "' after context initialization.") {}
ContextAlreadyInitializedException ContextAlreadyInitializedException::Create(const ServiceType& key) {
    return WithData(ContextAlreadyInitializedException(key), Entry("Type", key));
}

EventResolutionException::EventResolutionException(const TypeId& eventType, const TypeId& resolverType,
                                                   const std::string& contextName)
    : TamberException(ResolutionMessage("Event", TypeText(eventType), resolverType, contextName)) {}
EventResolutionException EventResolutionException::Create(const TypeId& eventType, const TypeId& resolverType,
                                                          const std::string& contextName) {
    // There is no "Type" entry: the event asked for and the asking service are both TypeIds, so
    // each has a key of its own. ContextName is stored as a string copy and stays readable after
    // the context is gone.
    return WithData(EventResolutionException(eventType, resolverType, contextName), Entry("EventType", eventType),
                    Entry("ResolverType", resolverType), Entry("ContextName", contextName));
}

IncompleteContextDefinitionException::IncompleteContextDefinitionException()
    : TamberException("Initialization method of the context is not defined.") {}
IncompleteContextDefinitionException IncompleteContextDefinitionException::Create() {
    // Adds no entries, so a handler must not expect "Type" here; Get would throw
    // KeyNotFoundException.
    return IncompleteContextDefinitionException();
}

IncompleteServiceDefinitionException::IncompleteServiceDefinitionException(const ServiceType& key)
    : TamberException("Initialization method of the service '" + KeyText(key) + "' is not defined.") {}
IncompleteServiceDefinitionException IncompleteServiceDefinitionException::Create(const ServiceType& key) {
    return WithData(IncompleteServiceDefinitionException(key), Entry("Type", key));
}

SceneContextCreationException::SceneContextCreationException()
    : TamberException("SceneContextCreator can only be used with templates") {}
SceneContextCreationException SceneContextCreationException::Create() { return SceneContextCreationException(); }

ServiceAlreadyAdoptedException::ServiceAlreadyAdoptedException(const ServiceType& key)
    : TamberException("Service '" + KeyText(key) + "' is already adopted.") {}
ServiceAlreadyAdoptedException ServiceAlreadyAdoptedException::Create(const ServiceType& key) {
    return WithData(ServiceAlreadyAdoptedException(key), Entry("Type", key));
}

ServiceAlreadyRegisteredException::ServiceAlreadyRegisteredException(const ServiceType& key)
    : TamberException("Service '" + KeyText(key) + "' is already registered.") {}
ServiceAlreadyRegisteredException ServiceAlreadyRegisteredException::Create(const ServiceType& key) {
    return WithData(ServiceAlreadyRegisteredException(key), Entry("Type", key));
}

// For a Component service whose arguments are not a single SceneObject. The form without an inner
// exception belongs to that case, because its text tells the caller what to pass.
ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& key,
                                                                 const std::vector<std::string>& argumentTypes)
    : TamberException("Service '" + KeyText(key) +
                      "' (Component) requires a single SceneObject argument. Use FromNew().WithArguments(sceneObject). "
                      "Given arguments: " +
                      ArgumentTypesText(argumentTypes)) {}
// The text names the key and the argument types; the reason for the failure travels in
// innerException alone.
ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& key,
                                                                 const std::vector<std::string>& argumentTypes,
                                                                 std::exception_ptr innerException)
    : TamberException("Service '" + KeyText(key) + "' can't be created with the given ctor arguments: " +
                          ArgumentTypesText(argumentTypes),
                      std::move(innerException)) {}
// The key-only form means a null getter and nothing more general, so its text does not fit other
// creation failures.
ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& key)
    : TamberException("Service '" + KeyText(key) + "' can't be created with null getter.") {}
ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& key, const std::string& getterName,
                                                                 std::exception_ptr innerException)
    : TamberException("Service '" + KeyText(key) + "' can't be created with the given getter: " + getterName,
                      std::move(innerException)) {}

ServiceCreationFailureException ServiceCreationFailureException::Create(const ServiceType& key,
                                                                        const std::vector<std::string>& argumentTypes) {
    // The argument types appear only in the message; Get with "ArgumentTypes" works on the next
    // overload's result but throws on this one's.
    return WithData(ServiceCreationFailureException(key, argumentTypes), Entry("Type", key));
}
ServiceCreationFailureException ServiceCreationFailureException::Create(const ServiceType& key,
                                                                        const std::vector<std::string>& argumentTypes,
                                                                        std::exception_ptr innerException) {
    // innerException is moved in the first argument and read by no other, so the unspecified order
    // in which the arguments are evaluated does not matter. "ArgumentTypes" is stored as a
    // std::vector of std::string.
    return WithData(ServiceCreationFailureException(key, argumentTypes, std::move(innerException)), Entry("Type", key),
                    Entry("ArgumentTypes", argumentTypes));
}
ServiceCreationFailureException ServiceCreationFailureException::Create(const ServiceType& key) {
    return WithData(ServiceCreationFailureException(key), Entry("Type", key));
}
ServiceCreationFailureException ServiceCreationFailureException::Create(const ServiceType& key,
                                                                        const std::string& getterName,
                                                                        std::exception_ptr innerException) {
    return WithData(ServiceCreationFailureException(key, getterName, std::move(innerException)), Entry("Type", key),
                    Entry("FunctionName", getterName));
}

ServiceNotAssignableException::ServiceNotAssignableException(const ServiceType& registerKey,
                                                             const ServiceType& serviceKey)
    : TamberException("Register type '" + KeyText(registerKey) + "' must be assignable from service type '" +
                      KeyText(serviceKey) + "'.") {}
ServiceNotAssignableException ServiceNotAssignableException::Create(const ServiceType& registerKey,
                                                                    const ServiceType& serviceKey) {
    // Both keys have the same type, so swapped arguments compile and give a wrong message and
    // wrong entries. Called with IArmor and then Sword, it says that IArmor must be assignable
    // from Sword.
    return WithData(ServiceNotAssignableException(registerKey, serviceKey), Entry("RegisterType", registerKey),
                    Entry("ServiceType", serviceKey));
}

// ContextProxy::Resolve throws it before it asks the context, so it comes even when
// throwIfNotFound is false.
ServiceNotExposedException::ServiceNotExposedException(const ServiceType& key, const std::string& contextName)
    : TamberException("Service '" + KeyText(key) + "' can not be found in any of the exposed types in context '" +
                      contextName + "'.") {}
ServiceNotExposedException ServiceNotExposedException::Create(const ServiceType& key, const std::string& contextName) {
    return WithData(ServiceNotExposedException(key, contextName), Entry("Type", key),
                    Entry("ContextName", contextName));
}

// Takes a TypeId and not a key: the search is for the context of an object, as in
// Context::GetContextForObject, so there is no service id to report.
ServiceNotFoundException::ServiceNotFoundException(const TypeId& type)
    : TamberException("Service '" + TypeText(type) + "' can not be found in any of the active contexts.") {}
ServiceNotFoundException ServiceNotFoundException::Create(const TypeId& type) {
    return WithData(ServiceNotFoundException(type), Entry("Type", type));
}

ServiceNotFoundInTemplateException::ServiceNotFoundInTemplateException(const std::string& templateName,
                                                                       const TypeId& type)
    : TamberException("Template '" + templateName + "' does not contain component '" + TypeText(type) + "'.") {}
ServiceNotFoundInTemplateException ServiceNotFoundInTemplateException::Create(const std::string& templateName,
                                                                              const TypeId& type) {
    return WithData(ServiceNotFoundInTemplateException(templateName, type), Entry("TemplateName", templateName),
                    Entry("Type", type));
}

ServiceResolutionException::ServiceResolutionException(const ServiceType& key, const TypeId& resolverType,
                                                       const std::string& contextName)
    : TamberException(ResolutionMessage("Service", KeyText(key), resolverType, contextName)) {}
ServiceResolutionException ServiceResolutionException::Create(const ServiceType& key, const TypeId& resolverType,
                                                              const std::string& contextName) {
    // "ServiceType" holds the full key with its id, where the event, stream and timer versions
    // store a TypeId; a handler shared by the four must read them by different types.
    return WithData(ServiceResolutionException(key, resolverType, contextName), Entry("ServiceType", key),
                    Entry("ResolverType", resolverType), Entry("ContextName", contextName));
}

ServiceTypeException::ServiceTypeException(const ServiceType& key)
    : TamberException("Service type '" + KeyText(key) +
                      "' cannot be registered with Register method, use other suitable methods.") {}
ServiceTypeException ServiceTypeException::Create(const ServiceType& key) {
    return WithData(ServiceTypeException(key), Entry("Type", key));
}

StreamResolutionException::StreamResolutionException(const TypeId& streamType, const TypeId& resolverType,
                                                     const std::string& contextName)
    : TamberException(ResolutionMessage("Stream", TypeText(streamType), resolverType, contextName)) {}
StreamResolutionException StreamResolutionException::Create(const TypeId& streamType, const TypeId& resolverType,
                                                            const std::string& contextName) {
    // Stream type first, resolver second: both are TypeIds, so a swap would compile and blame the
    // wrong side.
    return WithData(StreamResolutionException(streamType, resolverType, contextName), Entry("StreamType", streamType),
                    Entry("ResolverType", resolverType), Entry("ContextName", contextName));
}

StreamStateException::StreamStateException(const TypeId& type, StreamState state)
    : TamberException("Stream '" + TypeText(type) + "' is in an invalid state '" + StreamStateName(state) + "'.") {}
StreamStateException StreamStateException::Create(const TypeId& type, StreamState state) {
    // The state goes into the message as a name but into "State" as the StreamState value, so a
    // handler can compare it without parsing.
    return WithData(StreamStateException(type, state), Entry("Type", type), Entry("State", state));
}

SubcontextImpersistenceException::SubcontextImpersistenceException(const std::string& subcontextName)
    : TamberException("Subcontext '" + subcontextName +
                      "' of the project context must be placed at root or as a child of project context.") {}
SubcontextImpersistenceException SubcontextImpersistenceException::Create(const std::string& subcontextName) {
    return WithData(SubcontextImpersistenceException(subcontextName), Entry("SubcontextName", subcontextName));
}

TimerAlreadyStartedException::TimerAlreadyStartedException(const TypeId& type)
    : TamberException("Timer '" + TypeText(type) + "' is already started.") {}
TimerAlreadyStartedException TimerAlreadyStartedException::Create(const TypeId& type) {
    return WithData(TimerAlreadyStartedException(type), Entry("Type", type));
}

TimerResolutionException::TimerResolutionException(const TypeId& timerType, const TypeId& resolverType,
                                                   const std::string& contextName)
    : TamberException(ResolutionMessage("Timer", TypeText(timerType), resolverType, contextName)) {}
TimerResolutionException TimerResolutionException::Create(const TypeId& timerType, const TypeId& resolverType,
                                                          const std::string& contextName) {
    // Same layout as the event and stream versions except for the leading key "TimerType", so
    // ResolverType and ContextName can be read alike from all three.
    return WithData(TimerResolutionException(timerType, resolverType, contextName), Entry("TimerType", timerType),
                    Entry("ResolverType", resolverType), Entry("ContextName", contextName));
}

}  // namespace Velmo::Tamber::ServiceLocator
