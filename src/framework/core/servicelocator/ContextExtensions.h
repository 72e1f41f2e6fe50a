/*
 * Gives a service one-line access to its context's services, events, streams and timers without
 * storing a pointer to that context. Callers name the service, event, stream or timer type
 * explicitly, and the compiler deduces Self from the first argument. ContextOf runs first, so an
 * object outside the active contexts fails before the context's verb is called. The wrappers keep
 * no state of their own: payloads are moved through, and results and failures of the verb are the
 * context's.
 */
#pragma once
// What a service reaches of its context: free functions on the service's own object (or on an
// object that is running its Initialize under injection), which find the object's context by its
// most-derived address (Context::GetContextForObject: ServiceNotFoundException when there is none)
// and call the context's verb of the same name with the object's run-time type as resolver type.
// The context is found anew on every call, by a scan of the active contexts.

#include <memory>
#include <string>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ServiceObject.h"
#include "platform/object/Listener.h"

namespace Velmo::Tamber::ServiceLocator::ContextExtensions {

// The one place where the lookup is made; the other templates reach it directly or through another
// overload. The context comes back by reference, so callers need no null check.
template <typename Self>
Context& ContextOf(const Self* self) {
    return Context::GetContextForObject(self);
}

// throwIfNotFound covers just the service: a self that no active context holds still ends in
// ServiceNotFoundException when false is passed, because the context is looked up first.
template <typename TService, typename Self>
TService* Resolve(const Self* self, bool throwIfNotFound = true) {
    // The expression depends on Self, so the template keyword is needed for the angle bracket
    // after Resolve to be read as a template argument list.
    return ContextOf(self).template Resolve<TService>(RuntimeTypeOf(self), ServiceType::DEFAULT_ID, throwIfNotFound);
}
template <typename TService, typename Self>
TService* Resolve(const Self* self, const ServiceId& id, bool throwIfNotFound = true) {
    return ContextOf(self).template Resolve<TService>(RuntimeTypeOf(self), id, throwIfNotFound);
}
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and beats the user-defined one to ServiceId: Resolve(this, "main") would ask
// for the default id with throwIfNotFound true.
template <typename TService, typename Self>
TService* Resolve(const Self* self, const char* id, bool throwIfNotFound = true) {
    return Resolve<TService>(self, ServiceId(id), throwIfNotFound);
}

template <typename TEvent, typename Self>
void SendEvent(const Self* self, std::shared_ptr<TEvent> payload) {
    ContextOf(self).template SendEvent<TEvent>(std::move(payload), RuntimeTypeOf(self));
}
// Args is deduced from the listener, so the argument must already be a Platform::Listener; a bare
// lambda does not compile here.
template <typename TEvent, typename Self, typename... Args>
void FollowEvent(const Self* self, const Platform::Listener<Args...>& callback, int invocationOrder = 0) {
    ContextOf(self).template FollowEvent<TEvent>(callback, RuntimeTypeOf(self), invocationOrder);
}
// Takes no invocationOrder: a listener followed under several orders cannot be told apart through
// this call.
template <typename TEvent, typename Self, typename... Args>
void UnfollowEvent(const Self* self, const Platform::Listener<Args...>& callback) {
    ContextOf(self).template UnfollowEvent<TEvent>(callback, RuntimeTypeOf(self));
}

template <typename TStream, typename Self>
void PlayStream(const Self* self, std::shared_ptr<TStream> payload) {
    ContextOf(self).template PlayStream<TStream>(std::move(payload), RuntimeTypeOf(self));
}
// Carries no payload: TStream alone says which stream is meant. StopTimer and its neighbours work
// the same way with TTimer.
template <typename TStream, typename Self>
void StopStream(const Self* self) {
    ContextOf(self).template StopStream<TStream>(RuntimeTypeOf(self));
}
template <typename TStream, typename Self>
void PauseStream(const Self* self) {
    ContextOf(self).template PauseStream<TStream>(RuntimeTypeOf(self));
}
template <typename TStream, typename Self>
void UnpauseStream(const Self* self) {
    ContextOf(self).template UnpauseStream<TStream>(RuntimeTypeOf(self));
}
template <typename TStream, typename Self, typename... Args>
void FollowStream(const Self* self, const Platform::Listener<Args...>& callback, int invocationOrder = 0) {
    ContextOf(self).template FollowStream<TStream>(callback, RuntimeTypeOf(self), invocationOrder);
}
template <typename TStream, typename Self, typename... Args>
void UnfollowStream(const Self* self, const Platform::Listener<Args...>& callback) {
    ContextOf(self).template UnfollowStream<TStream>(callback, RuntimeTypeOf(self));
}

template <typename TTimer, typename Self>
void StartTimer(const Self* self, std::shared_ptr<TTimer> timer) {
    ContextOf(self).template StartTimer<TTimer>(std::move(timer), RuntimeTypeOf(self));
}
template <typename TTimer, typename Self>
void StopTimer(const Self* self) {
    ContextOf(self).template StopTimer<TTimer>(RuntimeTypeOf(self));
}
template <typename TTimer, typename Self>
void PauseTimer(const Self* self) {
    ContextOf(self).template PauseTimer<TTimer>(RuntimeTypeOf(self));
}
template <typename TTimer, typename Self>
void UnpauseTimer(const Self* self) {
    ContextOf(self).template UnpauseTimer<TTimer>(RuntimeTypeOf(self));
}
template <typename TTimer, typename Self, typename... Args>
void FollowTimer(const Self* self, const Platform::Listener<Args...>& callback, int invocationOrder = 0) {
    ContextOf(self).template FollowTimer<TTimer>(callback, RuntimeTypeOf(self), invocationOrder);
}
template <typename TTimer, typename Self, typename... Args>
void UnfollowTimer(const Self* self, const Platform::Listener<Args...>& callback) {
    ContextOf(self).template UnfollowTimer<TTimer>(callback, RuntimeTypeOf(self));
}

}  // namespace Velmo::Tamber::ServiceLocator::ContextExtensions
