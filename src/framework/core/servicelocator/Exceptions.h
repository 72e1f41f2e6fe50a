#pragma once
// The framework's failures: one exception type per kind of misuse or failed lookup, each with a
// fixed message built from its arguments and a data map that holds the same arguments as values
// (a key as a ServiceType, a type as a Platform::TypeId), for the code that catches it. Every
// throw goes through the type's Create. Nothing in the framework's core catches them.
//
// Texts in the messages: a key prints as ServiceType::ToString; a type as its full name (empty for
// none); argument types as the full names of the arguments' types joined with ", " ("null" for a
// null argument), or "(none)" without arguments.

#include <any>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/servicelocator/ServiceType.h"
#include "framework/core/servicelocator/StreamState.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::ServiceLocator {

// The data map of a framework exception: text keys to values, in the order they were added.
class ExceptionData {
public:
    void Add(std::string key, std::any value);
    bool Contains(std::string_view key) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    std::vector<std::string> Keys() const;

    // KeyNotFoundException for a missing key.
    const std::any& Get(std::string_view key) const;
    // The value as a T; InvalidCastException when it holds another type.
    template <typename T>
    const T& Get(std::string_view key) const {
        const T* value = std::any_cast<T>(&Get(key));
        if (!value) ThrowWrongType(key);
        return *value;
    }

private:
    [[noreturn]] static void ThrowWrongType(std::string_view key);

    std::vector<std::pair<std::string, std::any>> _entries;
};

// What every framework exception shares: its message, its data and, for the forms that carry one,
// the failure that caused it.
class TamberException : public std::runtime_error {
public:
    explicit TamberException(const std::string& message, std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), _innerException(std::move(innerException)) {}

    std::string Message() const { return what(); }
    ExceptionData& Data() { return _data; }
    const ExceptionData& Data() const { return _data; }
    std::exception_ptr InnerException() const { return _innerException; }

private:
    ExceptionData _data;
    std::exception_ptr _innerException;
};

class BusAlreadyRegisteredException : public TamberException {
public:
    explicit BusAlreadyRegisteredException(const TypeId& type);
    static BusAlreadyRegisteredException Create(const TypeId& type);
};

class ContextAlreadyInitializedException : public TamberException {
public:
    explicit ContextAlreadyInitializedException(const ServiceType& key);
    static ContextAlreadyInitializedException Create(const ServiceType& key);
};

class EventResolutionException : public TamberException {
public:
    EventResolutionException(const TypeId& eventType, const TypeId& resolverType, const std::string& contextName);
    static EventResolutionException Create(const TypeId& eventType, const TypeId& resolverType,
                                           const std::string& contextName);
};

class IncompleteContextDefinitionException : public TamberException {
public:
    IncompleteContextDefinitionException();
    static IncompleteContextDefinitionException Create();
};

class IncompleteServiceDefinitionException : public TamberException {
public:
    explicit IncompleteServiceDefinitionException(const ServiceType& key);
    static IncompleteServiceDefinitionException Create(const ServiceType& key);
};

class SceneContextCreationException : public TamberException {
public:
    SceneContextCreationException();
    static SceneContextCreationException Create();
};

class ServiceAlreadyAdoptedException : public TamberException {
public:
    explicit ServiceAlreadyAdoptedException(const ServiceType& key);
    static ServiceAlreadyAdoptedException Create(const ServiceType& key);
};

class ServiceAlreadyRegisteredException : public TamberException {
public:
    explicit ServiceAlreadyRegisteredException(const ServiceType& key);
    static ServiceAlreadyRegisteredException Create(const ServiceType& key);
};

// Four forms: a component made without its one scene object (key, argument types); a constructor
// that does not take the arguments or throws (key, argument types, the failure); a null getter
// (key); a getter that throws or yields none (key, the getter's name, the failure).
class ServiceCreationFailureException : public TamberException {
public:
    ServiceCreationFailureException(const ServiceType& key, const std::vector<std::string>& argumentTypes);
    ServiceCreationFailureException(const ServiceType& key, const std::vector<std::string>& argumentTypes,
                                    std::exception_ptr innerException);
    explicit ServiceCreationFailureException(const ServiceType& key);
    ServiceCreationFailureException(const ServiceType& key, const std::string& getterName,
                                    std::exception_ptr innerException);

    static ServiceCreationFailureException Create(const ServiceType& key, const std::vector<std::string>& argumentTypes);
    static ServiceCreationFailureException Create(const ServiceType& key, const std::vector<std::string>& argumentTypes,
                                                  std::exception_ptr innerException);
    static ServiceCreationFailureException Create(const ServiceType& key);
    static ServiceCreationFailureException Create(const ServiceType& key, const std::string& getterName,
                                                  std::exception_ptr innerException);
};

class ServiceNotAssignableException : public TamberException {
public:
    ServiceNotAssignableException(const ServiceType& registerKey, const ServiceType& serviceKey);
    static ServiceNotAssignableException Create(const ServiceType& registerKey, const ServiceType& serviceKey);
};

class ServiceNotExposedException : public TamberException {
public:
    ServiceNotExposedException(const ServiceType& key, const std::string& contextName);
    static ServiceNotExposedException Create(const ServiceType& key, const std::string& contextName);
};

class ServiceNotFoundException : public TamberException {
public:
    explicit ServiceNotFoundException(const TypeId& type);
    static ServiceNotFoundException Create(const TypeId& type);
};

class ServiceNotFoundInTemplateException : public TamberException {
public:
    ServiceNotFoundInTemplateException(const std::string& templateName, const TypeId& type);
    static ServiceNotFoundInTemplateException Create(const std::string& templateName, const TypeId& type);
};

class ServiceResolutionException : public TamberException {
public:
    ServiceResolutionException(const ServiceType& key, const TypeId& resolverType, const std::string& contextName);
    static ServiceResolutionException Create(const ServiceType& key, const TypeId& resolverType,
                                             const std::string& contextName);
};

class ServiceTypeException : public TamberException {
public:
    explicit ServiceTypeException(const ServiceType& key);
    static ServiceTypeException Create(const ServiceType& key);
};

class StreamResolutionException : public TamberException {
public:
    StreamResolutionException(const TypeId& streamType, const TypeId& resolverType, const std::string& contextName);
    static StreamResolutionException Create(const TypeId& streamType, const TypeId& resolverType,
                                            const std::string& contextName);
};

class StreamStateException : public TamberException {
public:
    StreamStateException(const TypeId& type, StreamState state);
    static StreamStateException Create(const TypeId& type, StreamState state);
};

// The message speaks of the project context whichever root context finds the sub-context.
class SubcontextImpersistenceException : public TamberException {
public:
    explicit SubcontextImpersistenceException(const std::string& subcontextName);
    static SubcontextImpersistenceException Create(const std::string& subcontextName);
};

class TimerAlreadyStartedException : public TamberException {
public:
    explicit TimerAlreadyStartedException(const TypeId& type);
    static TimerAlreadyStartedException Create(const TypeId& type);
};

class TimerResolutionException : public TamberException {
public:
    TimerResolutionException(const TypeId& timerType, const TypeId& resolverType, const std::string& contextName);
    static TimerResolutionException Create(const TypeId& timerType, const TypeId& resolverType,
                                           const std::string& contextName);
};

}  // namespace Velmo::Tamber::ServiceLocator
