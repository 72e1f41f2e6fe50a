/*
 * Builds a chain of events by binding listeners to this object and sending a new event from inside
 * two of them. Construction only logs; nothing is followed until Initialize runs. The handlers
 * share no state, so the order of the log lines is what shows how an event travelled.
 */
#include "game/frameworkexample/ExampleClass.h"

#include <memory>

#include "framework/core/servicelocator/ContextExtensions.h"
#include "game/frameworkexample/ExampleEvents.h"
#include "game/frameworkexample/ExampleModule.h"
#include "platform/app/Debug.h"
#include "platform/object/Listener.h"

namespace Velmo::Tamber::Example {

namespace Extensions = ServiceLocator::ContextExtensions;

ExampleClass::ExampleClass() { Platform::Debug::Log("new class initialized"); }

ServiceLocator::TypeDescriptor ExampleClass::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ExampleClass>(std::string(ExampleModule::Name));
}

void ExampleClass::Initialize() {
    using Platform::Listener;
    // Each listener pairs a name with a method of this object. Two of them follow this same event:
    // one carries the chain on, the other only logs.
    Extensions::FollowEvent<ExampleFirstEventClass>(this, Listener<>("EventFiredFirst", this, &ExampleClass::EventFiredFirst), 0);
    Extensions::FollowEvent<ExampleFirstEventClass>(
        this, Listener<>("EventFiredFirstDeadEnd", this, &ExampleClass::EventFiredFirstDeadEnd), 0);
    Extensions::FollowEvent<ExampleSecondEventClass>(
        this, Listener<>("EventFiredSecond", this, &ExampleClass::EventFiredSecond), 0);
    Extensions::FollowEvent<ExampleSecondEventClass>(
        this, Listener<>("EventFiredSecondDeadEnd", this, &ExampleClass::EventFiredSecondDeadEnd), 0);
    Extensions::FollowEvent<ExampleThirdEventClass>(
        this, Listener<>("EventFiredThirdDeadEnd", this, &ExampleClass::EventFiredThirdDeadEnd), 0);
}

void ExampleClass::EventFiredFirst() {
    // The send comes before the log, so whatever is logged during the send stands ahead of "event
    // received first".
    Extensions::SendEvent<ExampleSecondEventClass>(this, std::make_shared<ExampleSecondEventClass>());
    Platform::Debug::Log("event received first");
}

void ExampleClass::EventFiredFirstDeadEnd() { Platform::Debug::Log("event received first dead end"); }

void ExampleClass::EventFiredSecond() {
    // The one listener this class has for the third event sends nothing, so its chain ends there.
    Extensions::SendEvent<ExampleThirdEventClass>(this, std::make_shared<ExampleThirdEventClass>());
    Platform::Debug::Log("event received second");
}

void ExampleClass::EventFiredSecondDeadEnd() { Platform::Debug::Log("event received second dead end"); }

void ExampleClass::EventFiredThirdDeadEnd() { Platform::Debug::Log("event received third dead end"); }

}  // namespace Velmo::Tamber::Example
